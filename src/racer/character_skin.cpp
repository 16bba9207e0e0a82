/*
 * Dresses a racer by changing its suit's material and by mounting a ski board on each foot, to be
 * shown or hidden later.
 */
#include "racer/character_skin.h"

#include "engine/render/mesh_renderer.h"

namespace brisquel {
namespace {

Ref<Object> MountBoard(const Template& board, Ref<Object> foot, float yaw) {
    // Without a prefab or a foot there is no board, and SetSkiBoardsActive then leaves the other
    // one alone too, so they switch only as a pair.
    if (!board || !foot) return nullptr;
    Object& mounted = Instantiate(board, {.parent = foot.Get()});
    mounted.SetLocalEulerAngles({0, yaw, 0});
    return mounted;
}

}  // namespace

void CharacterSkin::Initialize() {
    _skiBoardLeft = MountBoard(_skiBoardPrefab, _footLeft, -90);
    _skiBoardRight = MountBoard(_skiBoardPrefab, _footRight, 90);
}

void CharacterSkin::Wear(const Material& material) {
    if (auto* suit = GetObject().GetInChildren<MeshRenderer>()) suit->SetMaterial(material);
}

void CharacterSkin::SetSkiBoardsActive(bool isActive) {
    if (!_skiBoardLeft || !_skiBoardRight) return;
    _skiBoardLeft->SetActive(isActive);
    _skiBoardRight->SetActive(isActive);
}

}  // namespace brisquel
