/*
 * Turns a stage's id list into lanes with an owner and an x, and gives each owner its material.
 * Normal and Hybrid differ only in where the first lane lies and how far apart the lanes are;
 * LayOut does the numbering for both.
 */
#include "course/lanes.h"

#include "course/hybrid_in_game_utility.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "framework/resources_data.h"

namespace brisquel {
namespace {

std::vector<Lane> LayOut(std::span<const int> idList, float firstX, float interval) {
    std::vector<Lane> lanes;
    int opponents = 0;
    bool hasPlayer = false;
    for (const int id : idList) {
        // Only the first 0 is the player: ids {0, 7, 0} get the owners 0, 1 and 2.
        const bool isPlayer = id == 0 && !std::exchange(hasPlayer, true);
        lanes.push_back({id, isPlayer ? 0 : ++opponents, interval * static_cast<float>(lanes.size()) + firstX});
    }
    return lanes;
}

}  // namespace

std::vector<Lane> Lanes::Normal(std::span<const int> idList) {
    // One id would make the division below a division by zero.
    if (idList.size() < 2) return LayOut(idList, 0, 0);
    // Five ids lie 14 / 4 = 3.5 apart, from -7 to 7.
    return LayOut(idList, -Span / 2, Span / static_cast<float>(idList.size() - 1));
}

std::vector<Lane> Lanes::Hybrid(std::span<const int> idList, HybridStageType type) {
    const int count = static_cast<int>(idList.size());
    return LayOut(idList, HybridInGameUtility::GetStartPosX(type, count),
                  HybridInGameUtility::GetInterval(type, count));
}

const Material* Lanes::MaterialOf(int ownerId) {
    const std::string name = ownerId == 0 ? "Player" : fmt::format("NPC{}", ownerId);
    return Resources<Material>::Find(ResourcesData::CharaMaterialPath + name);
}

void Lanes::Paint(std::span<const Ref<MeshRenderer>> renderers, int ownerId) {
    const Material* material = MaterialOf(ownerId);
    // An owner without a material leaves the renderers as they are.
    if (!material) return;
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetMaterial(*material);
}

}  // namespace brisquel
