#pragma once

#include "engine/core/math.h"
#include "racer/state_arguments.h"

namespace brisquel {

class Field;
class Object;

enum class CharacterMovementType {
    /// Steered, and kept within the field's bounds.
    CharacterController,
    /// Steered, and kept on the navigation mesh.
    NavMeshMoving,
    /// The same for the player; an opponent walks paths to destinations of its own.
    NavMeshDestination,
};

/// Turns a direction into motion over a field, for a state between its start and its end.
class CharacterMovement {
public:
    explicit CharacterMovement(const StateArguments& parts);

    /// Puts the racer on the field, wherever it stood, and chooses how it moves there.
    void OnStart(const Field& field, float speedRate);
    /// One frame's step.
    void Move(Vec2 direction, float speedRate);
    void OnEnd();

    /// The running speed times the rate.
    float AdjustMovingSpeed(float speedRate) const;
    CharacterMovementType GetMovementType(const Field& field) const;

private:
    /// Turns towards the direction, and gives this frame's step forward.
    Vec3 Steer(Vec2 direction, float speedRate);
    void FollowPath(float speedRate);
    Vec3 ChooseTarget() const;

    CharacterModel& _model;
    CharacterController& _controller;
    NavMeshAgent& _agent;
    Object& _transform;
    float _rotateSpeed;
    bool _shouldActivateNavMesh;
    CharacterMovementType _movementType = CharacterMovementType::CharacterController;
};

}  // namespace brisquel
