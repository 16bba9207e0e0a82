/*
 * Turns a wanted direction into motion for a state, in one of three ways chosen at its start. A
 * steered racer turns by a limited angle each frame and then steps straight ahead, through the
 * controller or the navigation agent. On fields that need paths, opponents ignore the direction
 * and the agent walks to targets picked here. OnStart has to come before Move, as it enables the
 * agent and picks the way of moving; OnEnd switches the agent off again.
 */
#include "racer/character_movement.h"

#include "course/field.h"
#include "course/gimmicks/base_gimmick.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "framework/service.h"
#include "racer/character_model.h"
#include "racer/npc_input.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

constexpr float AgentAngularSpeed = 500;
constexpr float CornerDistance = 0.01f;
constexpr float ArrivalDistance = 0.2f;

}  // namespace

// The turning speed and the mesh switch are read once, so the model's records must be filled in
// before this is built, and later changes don't reach it.
CharacterMovement::CharacterMovement(const StateArguments& parts)
    : _model(*parts.Model),
      _controller(*parts.Controller),
      _agent(*parts.Agent),
      _transform(_controller.GetObject()),
      _rotateSpeed(_model.RotateSpeed()),
      _shouldActivateNavMesh(Service::Param()->IsOn("should_move_by_navmesh")) {}

void CharacterMovement::OnStart(const Field& field, float speedRate) {
    _agent.SetEnabled(_shouldActivateNavMesh);
    _agent.SetSpeed(AdjustMovingSpeed(speedRate));
    _agent.SetAngularSpeed(AgentAngularSpeed);
    const Vec3 position = _transform.Position();
    // The mesh reaches a little beyond the bounds at the sides; a racer that is there already stays there.
    const bool isOnMesh = _agent.Warp(WithX(field.Clamp(position), position.x));
    // Off the mesh, the racer falls back to the controller whatever the field's shape, and is then
    // clamped at the sides too, which the warp had left out.
    _movementType = isOnMesh ? GetMovementType(field) : CharacterMovementType::CharacterController;
    if (!isOnMesh) _transform.SetPosition(field.Clamp(position));
}

void CharacterMovement::Move(Vec2 direction, float speedRate) {
    if (_movementType == CharacterMovementType::CharacterController) {
        _controller.Move(Steer(direction, speedRate));
        // Clamped after the step, so a step across the edge ends on the bounds.
        _transform.SetPosition(_model.CurrentField->Clamp(_transform.Position()));
    } else if (_movementType == CharacterMovementType::NavMeshMoving || _model.IsPlayer) {
        _agent.Move(Steer(direction, speedRate));
    } else {
        FollowPath(speedRate);
    }
}

void CharacterMovement::OnEnd() {
    _agent.SetEnabled(false);
}

float CharacterMovement::AdjustMovingSpeed(float speedRate) const {
    return _model.GetMovingSpeed("move_speed") * speedRate;
}

CharacterMovementType CharacterMovement::GetMovementType(const Field& field) const {
    if (!_shouldActivateNavMesh) return CharacterMovementType::CharacterController;
    const bool needsPaths = field.ExistNeedleTrap() || field.IsComplexShape();
    return needsPaths ? CharacterMovementType::NavMeshDestination : CharacterMovementType::NavMeshMoving;
}

Vec3 CharacterMovement::Steer(Vec2 direction, float speedRate) {
    const Vec3 wanted(direction.x, 0, direction.y);
    // The turn is capped by the time passed: at 6 radians a second and a frame of 0.02 seconds, it
    // is at most 0.12 radians. The step follows the new forward, not the wanted direction, so the
    // racer runs in a curve.
    const Vec3 forward = RotateTowards(_transform.Forward(), wanted, _rotateSpeed * Time::Delta());
    _transform.SetRotation(LookRotation(forward));
    return forward * AdjustMovingSpeed(speedRate) * Time::Delta();
}

void CharacterMovement::FollowPath(float speedRate) {
    const Vec3 position = _transform.Position();
    const bool isAtCorner = glm::distance(_agent.SteeringTarget(), position) < CornerDistance;
    _agent.SetSpeed(isAtCorner ? _model.NpcDto.ChangeDirectionSpeed : AdjustMovingSpeed(speedRate));
    // While the target is more than 0.2 away it is kept, so the random draws of ChooseTarget don't
    // change it on the way.
    if (glm::distance(_agent.Destination(), position) <= ArrivalDistance) _agent.SetDestination(ChooseTarget());
}

Vec3 CharacterMovement::ChooseTarget() const {
    // The home check comes first, because a racer there is given a field but no gimmick.
    const bool builds = !_model.IsHomeChara && NpcInput::IsReadyToBuild(_model, NpcInput::DrawResearchLevel(_model));
    return builds ? _model.CurrentGimmick->StartTransform().Position() : _model.CurrentField->GetRandomWalkablePoint();
}

}  // namespace brisquel
