/*
 * Moves virtual cameras after their targets, and blends the real camera between them. StepAll
 * steps the virtual cameras first, so each rig reads places already updated for this frame. The
 * rig then takes the foremost one, starts a blend when that changes, and shows the mix.
 */
#include "engine/render/virtual_camera.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace brisquel {
namespace {

VirtualCamera* Foremost() {
    VirtualCamera* foremost = nullptr;
    for (VirtualCamera* camera : VirtualCamera::AllLive()) {
        if (!foremost || camera->priority >= foremost->priority) foremost = camera;
    }
    return foremost;
}

}  // namespace

Vec3 VirtualCamera::Trailer::Step(Vec3 target, float damping) {
    const std::optional<Vec3> lastTarget = std::exchange(_lastTarget, target);
    if (!lastTarget || damping <= 0) {
        _lag = {};
    } else if (Time::Delta() > 0) {
        // The exact solution for a target that moved evenly during the frame.
        const Vec3 steadyLag = (target - *lastTarget) / Time::Delta() * damping;
        // At 6 units a second and a damping of 0.12 the lag settles at 0.72 units; each 0.12
        // seconds leaves about 37% of the gap to that value.
        _lag = glm::mix(steadyLag, _lag, std::exp(-Time::Delta() / damping));
    }
    return target - _lag;
}

void VirtualCamera::OnDisable() {
    ListedComponent::OnDisable();
    _position.Reset();
    _aim.Reset();
}

void VirtualCamera::Step() {
    if (follow) GetObject().SetPosition(_position.Step(follow->Position() + followOffset, damping));
    if (!follow) _position.Reset();
    // Comes after the move, since the turn depends on where the camera now stands.
    if (lookAt) GetObject().LookAt(_aim.Step(lookAt->Position() + aimOffset, damping));
    if (!lookAt) _aim.Reset();
}

void CameraRig::StepAll() {
    for (VirtualCamera* camera : VirtualCamera::AllLive()) camera->Step();
    for (CameraRig* rig : AllLive()) rig->Step();
}

CameraRig::Shot CameraRig::ShotOf(const VirtualCamera& camera) {
    return {camera.GetObject().Position(), camera.GetObject().Rotation(), camera.fieldOfView};
}

void CameraRig::Step() {
    VirtualCamera* foremost = Foremost();
    if (!foremost) return;
    if (foremost != _showing.Get()) SwitchTo(*foremost);

    const Shot to = ShotOf(*foremost);
    _blendTime += Time::Delta();
    if (_blendTime >= _blendSeconds) return Show(to);

    // If the camera being left stops being live, _from keeps its last shot and the blend goes on
    // from there.
    if (_leaving && _leaving->IsLive()) _from = ShotOf(*_leaving);
    const float share = glm::smoothstep(0.0f, _blendSeconds, _blendTime);
    Show({glm::mix(_from.position, to.position, share), glm::slerp(_from.rotation, to.rotation, share),
          glm::mix(_from.fieldOfView, to.fieldOfView, share)});
}

void CameraRig::SwitchTo(VirtualCamera& camera) {
    const bool wasBlending = _blendTime < _blendSeconds;
    // A blend cut short starts from the mixed shot last shown, which belongs to no single camera,
    // so there is none to keep following.
    _leaving = wasBlending ? nullptr : _showing;
    _showing = camera;
    _from = _shown.value_or(Shot());
    _blendSeconds = _shown ? camera.blendSeconds : 0;
    _blendTime = 0;
}

void CameraRig::Show(const Shot& shot) {
    _shown = shot;
    GetObject().SetPosition(shot.position);
    GetObject().SetRotation(shot.rotation);
    if (Camera* camera = GetObject().Get<Camera>()) camera->fieldOfView = shot.fieldOfView;
}

}  // namespace brisquel
