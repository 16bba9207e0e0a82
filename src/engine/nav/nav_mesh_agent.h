#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brisquel {

/// Keeps its object on the active navigation mesh, and walks it to a destination. Agents pass through each other.
/// While it is not live, or no mesh is near, it has no path and moves nothing.
class NavMeshAgent : public Component {
public:
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// How fast it turns to face the way it walks, in degrees a second.
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }

    /// Puts the object on the nearest point of the mesh and forgets the path. False when no mesh is near.
    bool Warp(Vec3 position);
    /// Moves as far as the mesh allows, sliding along its edges.
    void Move(Vec3 offset);

    /// Walks to the point, or as near to it as the mesh leads.
    void SetDestination(Vec3 destination);
    void ResetPath() { _corners.clear(); }
    bool HasPath() const { return !_corners.empty(); }
    /// Where the path ends; without one, where the agent is.
    Vec3 Destination() const;
    /// The path's next corner; without one, where the agent is.
    Vec3 SteeringTarget() const;
    float RemainingDistance() const;

protected:
    void OnDisable() override { ResetPath(); }

private:
    void Update() override;
    void Face(Vec3 direction);

    float _speed = 3.5f;
    float _angularSpeed = 120;
    std::vector<Vec3> _corners;
    /// Where the path was last followed to. An object found elsewhere was moved by someone else, and needs a new one.
    Vec3 _pathPosition;
};

}  // namespace brisquel
