/*
 * Passes this portal's camera point to the race's shared portal camera, so call SetCamera on the
 * right portal before ShowCamera.
 */
#include "course/short_cut_gimmick.h"

#include "course/camera_manager.h"

namespace brisquel {

void ShortCutGimmick::SetCamera() {
    CameraManager::I()->SetupPortalCamera(_cameraPoint->Position(), _cameraPoint->Rotation());
}

void ShortCutGimmick::ShowCamera() {
    CameraManager::I()->ShowPortalCamera();
}

void ShortCutGimmick::HideCamera() {
    CameraManager::I()->HidePortalCamera();
}

}  // namespace brisquel
