/*
 * Aims virtual cameras by setting what they follow and look at, and shows them by switching on the
 * objects they sit on. The playing camera takes its offsets from the tuning parameters once, when
 * it first gets a target. The two cameras that go through `Watch` read theirs again on every call.
 */
#include "course/camera_manager.h"

#include "engine/render/virtual_camera.h"
#include "framework/service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

/// From the tuning keys that end in "_x", "_y" and "_z".
Vec3 TunedOffset(const std::string& key) {
    const ParameterService& tuning = *Service::Param();
    return {tuning.GetParam(key + "_x"), tuning.GetParam(key + "_y"), tuning.GetParam(key + "_z")};
}

void ReadOffsets(VirtualCamera& camera, const std::string& prefix) {
    // With the prefix "cam" this reads "cam_follow_offset_x", "cam_follow_offset_y" and
    // "cam_follow_offset_z".
    camera.followOffset = TunedOffset(prefix + "_follow_offset");
    camera.aimOffset = TunedOffset(prefix + "_aim_offset");
}

void Watch(VirtualCamera& camera, Object& target, const std::string& prefix) {
    // Target and offsets are set before the object is switched on, so the camera is already aimed
    // when it comes into use.
    camera.follow = camera.lookAt = target;
    ReadOffsets(camera, prefix);
    camera.GetObject().SetActive(true);
}

}  // namespace

void CameraManager::ReadPlayingOffsets() {
    // `std::exchange` returns the old flag while setting it, so the first call reads the offsets
    // and later ones do nothing.
    if (!std::exchange(_hasReadOffsets, true)) ReadOffsets(*_playingCam, "cam");
}

void CameraManager::SetPlayingCam(Object& target) {
    ReadPlayingOffsets();
    _playingCam->follow = _playingCam->lookAt = target;
    if (_waitingCam) _waitingCam->follow = _waitingCam->lookAt = target;
}

void CameraManager::SetCircusCam(Object& target) {
    ReadPlayingOffsets();
    _playingCam->follow = target;
    // Clearing this is what stops the turning; a later `SetPlayingCam` sets it again.
    _playingCam->lookAt = nullptr;
}

void CameraManager::ActivatePlayingCam() {
    GetPlayingCamTransform().SetActive(true);
}

Object& CameraManager::GetPlayingCamTransform() const {
    return _playingCam->GetObject();
}

void CameraManager::SetGoalCam(Object& target) {
    Watch(*_goalCam, target, "goal_cam");
}

void CameraManager::SetNormalGoalGimmickCam(Object& target) {
    Watch(*_normalGoalGimmickCam, target, "normal_goal_gim_cam");
}

void CameraManager::SetBreakGardenGoalGimmickCam(Ref<Object> target) {
    // Unlike `Watch`, this reads no offsets and leaves `lookAt` as it was.
    _breakGardenGoalGimmickCam->follow = target;
    _breakGardenGoalGimmickCam->GetObject().SetActive(true);
}

void CameraManager::SetupPortalCamera(Vec3 position, Quat rotation) {
    _portalCam->GetObject().SetPosition(position);
    _portalCam->GetObject().SetRotation(rotation);
}

void CameraManager::ShowPortalCamera() {
    _portalCam->GetObject().SetActive(true);
}

void CameraManager::HidePortalCamera() {
    _portalCam->GetObject().SetActive(false);
}

}  // namespace brisquel
