/*
 * Fills the material and template registries under path strings made from a fixed prefix and a
 * name. Templates are registered as closures, so a figure or ball is built when its template runs,
 * not during registration.
 */
#include "content/figure/figure_templates.h"

#include <fmt/format.h>

#include "content/figure/balls.h"
#include "content/figure/character_skin_blueprint.h"
#include "content/figure/looks.h"
#include "engine/scene/template.h"

namespace brisquel {
namespace {

void RegisterLaneMaterials() {
    for (std::size_t lane = 0; lane < Palette::Lanes.size(); ++lane) {
        // Lane 0 gives "Materials/Character/Player" and lane 1 gives "Materials/Character/NPC1",
        // so an NPC's number is its index in the palette.
        const std::string name = lane == 0 ? "Player" : fmt::format("NPC{}", lane);
        Resources<Material>::Register("Materials/Character/" + name,
                                      {.tint = Palette::Lanes[lane], .emissive = 0.3f, .gloss = 0.2f});
    }
}

}  // namespace

void RegisterFigures() {
    RegisterLaneMaterials();
    // The closures keep references to the looks, so the list must outlive the templates.
    // SkinLooks() returns a function-local static, which does.
    for (const Look& look : SkinLooks()) {
        Templates::Register("BuildIn/Prefabs/Skin/" + look.name,
                            [&look](Object& root) { CharacterSkinBlueprint::Build(root, look); });
    }
    for (const Look& look : CharacterLooks()) {
        Templates::Register("Hybrid/Character/" + look.name,
                            [&look](Object& root) { CharacterSkinBlueprint::Build(root, look); });
    }
    Templates::Register("Characters/RivalBody", [](Object& root) { CharacterSkinBlueprint::Build(root, RivalLook()); });
    for (const Ball& ball : Balls()) {
        Templates::Register("Hybrid/Item/" + ball.name,
                            [&ball](Object& root) { root.Add<MeshRenderer>(ball.GetMesh(), ball.material); });
    }
}

}  // namespace brisquel
