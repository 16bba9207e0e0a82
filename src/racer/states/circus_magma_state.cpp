/*
 * Rides the racer on top of its own snowball while RoadState::OnUpdate drives the road building
 * through Animate and Advance. OnStart detaches the ball and records the track height, which
 * BalanceAt and StepDown both measure from. When the count falls to zero, the callback from Init
 * sets the racer down and hides the ball, and Advance goes on with the character controller. OnEnd
 * undoes the detachment whichever way the ride ended.
 */
#include "racer/states/circus_magma_state.h"

#include "course/camera_manager.h"
#include "course/gimmicks/base_gimmick.h"
#include "engine/physics/character_controller.h"
#include "racer/character_input.h"

namespace brisquel {

void CircusMagmaState::Init(const StateArguments& arguments, CharacterStateType type) {
    RoadState::Init(arguments, type);
    // The subscription is made once, so the type check keeps snow lost in another state from
    // moving the racer or the camera.
    _model->SnowCount.OnChange(*this, [this](int count) {
        if (!IsCurrentType() || count > 0) return;
        StepDown();
        _view->SnowBallTrn().SetActive(false);
    });
}

void CircusMagmaState::OnStart() {
    Object& ball = _view->SnowBallTrn();
    _view->SetIsCircus(true);
    _animator->SetUpperLayerWeight(0);
    _model->SetSnowTrailDrawing(false);
    ball.SetParent(nullptr);
    ball.SetRotation({});
    // Has to be read before BalanceAt lifts the racer, or the ball's height would be counted into
    // the track's.
    _defaultPosY = _transform->Position().y;
    if (!_model->HasSnow()) return;
    BalanceAt(Gimmick().StartTransform().Position());
    if (_model->IsPlayer) CameraManager::I()->SetCircusCam(ball);
}

void CircusMagmaState::OnEnd() {
    Object& ball = _view->SnowBallTrn();
    StepDown();
    _view->SetIsCircus(false);
    ball.SetActive(true);
    ball.SetParent(_transform.Get());
    ball.SetLocalRotation({});
    _view->SetNormalSnowBallPosition(_model->SnowCount.Value());
}

void CircusMagmaState::Animate(Vec2 direction) {
    if (!HasInput(direction)) {
        _animator->Play(AnimatorStateName::Idle);
    } else if (_model->HasSnow()) {
        _animator->Play(AnimatorStateName::Circus);
    } else {
        _animator->Play(_model->IsSpeedUp() ? AnimatorStateName::Skate : AnimatorStateName::Run);
    }
}

void CircusMagmaState::Advance(float offset) {
    RollSnowBall(glm::sign(offset));
    if (_model->HasSnow()) return BalanceAt(_view->SnowBallTrn().Position() + Axis::Forward * offset);
    _controller->Move(Axis::Forward * offset);
    _transform->SetPosition(WithY(_transform->Position(), _defaultPosY));
}

// On a track at height 1 with a ball of scale 2, the ball's centre goes to 2 and the racer to 3.
// The scale is read anew on each call, so the racer sinks with a shrinking ball.
void CircusMagmaState::BalanceAt(Vec3 position) {
    Object& ball = _view->SnowBallTrn();
    const float size = ball.LocalScale().y;
    ball.SetPosition(WithY(position, _defaultPosY + size / 2));
    _transform->SetPosition(WithY(position, _defaultPosY + size));
}

void CircusMagmaState::StepDown() {
    _transform->SetPosition(WithY(_transform->Position(), _defaultPosY));
    if (_model->IsPlayer) CameraManager::I()->SetPlayingCam(*_transform);
}

}  // namespace brisquel
