/*
 * Takes the racer's snow and throws it backwards, then hands over to ResumeRunning after a fixed
 * time. OnStart runs the whole fall: effects that depend on the snow count, then the reset, then
 * the tween and the timer. OnEnd stops both, because the state can be left before they finish.
 */
#include "racer/states/fall_down_state.h"

#include "course/field.h"
#include "course/race_feedback.h"
#include "course/snow_ball_dropper.h"
#include "engine/physics/character_controller.h"
#include "engine/tween/tweens.h"
#include "framework/service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

constexpr float ThrowDistance = 2;
constexpr float ThrowSeconds = 0.5f;
constexpr float DownSeconds = 1;

}  // namespace

void FallDownState::Init(const StateArguments& arguments, CharacterStateType type) {
    BaseState::Init(arguments, type);
    _isDropSnowBallPiece = Service::Param()->IsOn("is_drop_snow") && !_model->IsHomeChara;
    _snowDropRate = Service::Param()->GetParam("snow_drop_rate");
    _snowBallDropper = _transform->Add<SnowBallDropper>();
    _snowBallDropper->Initialize();
}

void FallDownState::OnStart() {
    if (_model->IsPlayer) RaceFeedback::Hit();
    if (_isDropSnowBallPiece) DropSnowBallPiece();
    // The tween sets the position itself, so the controller stays off until OnEnd.
    _controller->SetEnabled(false);
    // This effect and the dropped pieces read the snow count, so both must come before the reset
    // below.
    _view->PlaySnowBallExplosionParticle(_model->SnowCount.Value());
    _animator->PlayWholeBody(AnimatorStateName::FallDown);
    _view->ResetSnowScale();
    _model->ResetSnowCount();
    _throw = Tweens::Move(*_transform, GetFallDownDestination(), ThrowSeconds);
    // The throw takes 0.5 of this 1 second, so the racer lies still for the second half.
    After(DownSeconds, [this] { ResumeRunning(); });
}

void FallDownState::OnEnd() {
    // A racer that was called, or put on the podium, must not get up from this fall a moment later.
    CancelRoutines();
    _throw.Kill();
    _controller->SetEnabled(true);
}

void FallDownState::DropSnowBallPiece() {
    // Also keeps the division below from a zero rate. With 10 snow and a rate of 4, the result 2.5
    // is cut to 2 pieces.
    if (_snowDropRate <= 0) return;
    const int count = TruncateToInt(static_cast<float>(_model->SnowCount.Value()) / _snowDropRate);
    _snowBallDropper->Drop(count, _view->SnowBallTrn().Position() + Axis::Up);
}

Vec3 FallDownState::GetFallDownDestination() const {
    const Vec3 position = _transform->Position();
    return _model->CurrentField->Slide(position, position - _transform->Forward() * ThrowDistance);
}

}  // namespace brisquel
