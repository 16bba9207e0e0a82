/*
 * Moves a racer along z over a gimmick and lengthens the road under it in exchange for snow.
 * OnUpdate sets the order: animate, ask Sense for a direction, move with Advance, then pay for new
 * road and check for a return. Derived states replace those steps to walk, glide or balance.
 * Running out of snow holds the racer at the road's end until the road is complete.
 */
#include "racer/states/road_states.h"

#include "course/gimmicks/road_gimmicks.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "framework/service.h"
#include "racer/character_input.h"
#include "services/parameter_service.h"

namespace brisquel {

void RoadState::Init(const StateArguments& arguments, CharacterStateType type) {
    GimmickState::Init(arguments, type);
    _consumeDistance = Service::Param()->GetParam(_consumeKey);
}

void RoadState::OnUpdate(Vec2 direction) {
    Animate(direction);
    if (const float sense = Sense(direction); sense != 0) {
        const float stride = _model->GetMovingSpeedAtGimmick(_speedKey) * Time::Delta();
        Face(sense > 0);
        Advance(sense * stride);
        CheckPosition(stride);
        CheckReturn();
    }
    if (!_model->HasSnow() && !Road().IsComplete()) HoldBackAt(Road().MaxPosZ());
}

float RoadState::Sense(Vec2 direction) {
    if (!HasInput(direction)) return 0;
    // Purely sideways input has y at 0 and counts as forward.
    return direction.y >= 0 ? 1 : -1;
}

void RoadState::Advance(float offset) {
    RollSnowBall();
    _controller->Move(Axis::Forward * offset);
}

// The cast is unchecked, so these states may be used on road gimmicks alone.
RoadGimmick& RoadState::Road() const {
    return static_cast<RoadGimmick&>(Gimmick());
}

void RoadState::CheckPosition(float stride) {
    const float z = _transform->Position().z;
    // Road that already exists is free to walk on, in either direction.
    if (!_model->HasSnow() || z <= Road().MaxPosZ()) return;
    CheckCenter();
    Road().UpdateRoadLength(z);
    _makeRoadDistance += stride;
    // With a consume distance of 1 and strides of 0.4, the third stride reaches 1.2 and costs one
    // snow; the extra 0.2 is dropped.
    if (_makeRoadDistance < _consumeDistance) return;
    _makeRoadDistance = 0;
    _model->DecreaseSnowCount();
}

void BridgeState::Animate(Vec2 direction) {
    if (HasInput(direction)) {
        _animator->PlayRunning(_model->HasSnow(), _model->IsSpeedUp());
    } else {
        _animator->PlayWholeBody(AnimatorStateName::Idle);
    }
}

void SkateState::OnStart() {
    RoadState::OnStart();
    _animator->SetUpperLayerWeight(0);
    _skateAnimStateName = GetSkateAnimStateName();
    // Makes the glide start forward before there is any input.
    _isForward = true;
}

float SkateState::Sense(Vec2 direction) {
    // Without input the last direction stays, so the result is never 0 and the racer keeps moving.
    if (HasInput(direction)) _isForward = direction.y >= 0;
    return _isForward ? 1 : -1;
}

}  // namespace brisquel
