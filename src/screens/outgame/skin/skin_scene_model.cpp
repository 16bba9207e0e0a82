/*
 * Builds the preview of the selected skin: the former figure is destroyed and a new one is placed
 * under the playing camera, turned, freed of shadows and set running.
 */
#include "screens/outgame/skin/skin_scene_model.h"

#include "course/animator_state_name.h"
#include "course/camera_manager.h"
#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "screens/outgame/skin/skin_resources.h"

namespace brisquel {
namespace {

const Vec3 PreviewPosition{0, 2, 9};
const Vec3 PreviewAngles{0, 220, 0};
const Vec3 BackdropOffset{0, 0, 1};

}  // namespace

void SkinSceneModel::CreateSkinObject() {
    if (_skinObject) _skinObject->Destroy();
    // The selected skin is dereferenced unchecked, so a caller must make sure that there is one.
    _skinObject = InstantiateSkin(*Skin(), CameraManager::I()->GetPlayingCamTransform(), PreviewPosition);
    if (!_skinObject) return;

    _skinObject->SetEulerAngles(PreviewAngles);
    for (MeshRenderer* renderer : _skinObject->GetAllInChildren<MeshRenderer>(true)) renderer->SetCastsShadow(false);
    // Made with the first figure that loads, then kept for all later ones.
    if (!_skinBg) _skinBg = Instantiate(BackdropPath, {.position = _skinObject->Position() + BackdropOffset});
    if (Animator* animator = _skinObject->GetInChildren<Animator>()) animator->Play(AnimatorStateName::Run);
}

}  // namespace brisquel
