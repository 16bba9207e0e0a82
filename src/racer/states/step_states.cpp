#include "racer/states/step_states.h"

#include "course/gimmicks/step_gimmicks.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "framework/service.h"
#include "racer/character_input.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

/// How near the last step's edge a racer builds the next, and how near one without snow may come.
constexpr float BuildMargin = 0.05f;
constexpr float HoldMargin = 0.03f;
/// How far a racer may be ahead of the steps. Only one appears a frame, which a fast racer could outrun in long frames.
constexpr float LongestLead = 0.5f;
constexpr float SlopeGravityRate = 0.5f;

}  // namespace

void StepState::Init(const StateArguments& arguments, CharacterStateType type) {
    GimmickState::Init(arguments, type);
    _consumeStairCount = Service::Param()->GetInt(_consumeKey);
}

void StepState::Move(bool isForward, std::string_view speedKey, float gravityRate) {
    RollSnowBall();
    const float fall = _controller->IsGrounded() ? 0 : Gravity * gravityRate;
    const float speed = _model->GetMovingSpeedAtGimmick(speedKey);
    _controller->Move(Vec3(0, fall, isForward ? speed : -speed) * Time::Delta());
    Face(isForward);
    CheckPosition();
    CheckReturn();
}

void StepState::ClampPosition() {
    if (!Steps().IsComplete()) HoldBackAt(Steps().LimitPosZ() + (_model->HasSnow() ? LongestLead : -HoldMargin));
}

StepGimmick& StepState::Steps() const {
    return static_cast<StepGimmick&>(Gimmick());
}

void StepState::CheckPosition() {
    if (!_model->HasSnow() || Steps().IsComplete()) return;
    if (_transform->Position().z <= Steps().LimitPosZ() - BuildMargin) return;
    CheckCenter();
    if (++_consumeCount >= _consumeStairCount) {
        _consumeCount = 0;
        _model->DecreaseSnowCount();
    }
    Steps().CreateStep();
}

void StairState::OnUpdate(Vec2 direction) {
    if (HasInput(direction)) {
        _animator->PlayRunning(_model->HasSnow());
        Move(direction.y >= 0, "stair_gimmick_move_speed", 1);
    } else {
        _animator->PlayWholeBody(AnimatorStateName::Idle);
    }
    ClampPosition();
}

void SlopeState::OnStart() {
    StepState::OnStart();
    _isForward = true;
}

void SlopeState::OnUpdate(Vec2 direction) {
    const bool wasForward = std::exchange(_isForward, HasInput(direction) && direction.y > 0);
    // Letting go of the stick costs a frame before the slide begins.
    if (HasInput(direction) || !wasForward) {
        const char* speedKey = _isForward ? "slope_gimmick_forward_move_speed" : "slope_gimmick_back_move_speed";
        Move(_isForward, speedKey, SlopeGravityRate);
    }
    if (_isForward) {
        _animator->PlayRunning(_model->HasSnow(), _model->IsSpeedUp());
    } else {
        _animator->PlayWholeBody(AnimatorStateName::Skate1);
    }
    ClampPosition();
}

}  // namespace brisquel
