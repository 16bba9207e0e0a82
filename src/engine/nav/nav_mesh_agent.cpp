/*
 * Walks an object along the corners of a path on the active mesh. `SetDestination` snaps the
 * object to the mesh and stores the corners; `Update` spends each frame's stride on them and
 * erases those it reaches, so an empty list means no path. `_pathPosition` records where the
 * object was left, and a gap of more than `CornerTolerance` makes `Update` plan again.
 */
#include "engine/nav/nav_mesh_agent.h"

#include "engine/core/time.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/scene/object.h"

namespace brisquel {
namespace {

/// How far from the mesh an agent still finds it.
constexpr float SnapDistance = 3;
/// A corner this near counts as reached.
constexpr float CornerTolerance = 0.02f;

}  // namespace

bool NavMeshAgent::Warp(Vec3 position) {
    ResetPath();
    const auto onMesh = IsLive() ? NavMeshSurface::Sample(position, SnapDistance) : std::nullopt;
    if (onMesh) GetObject().SetPosition(*onMesh);
    return onMesh.has_value();
}

void NavMeshAgent::Move(Vec3 offset) {
    const NavMesh* mesh = NavMeshSurface::ActiveMesh();
    if (!IsLive() || !mesh) return;
    const Vec3 position = GetObject().Position();
    GetObject().SetPosition(mesh->Slide(position, position + offset));
}

void NavMeshAgent::SetDestination(Vec3 destination) {
    // A successful `Warp` shows that a mesh is active, so the pointer below isn't null.
    if (!Warp(GetObject().Position())) return;
    _pathPosition = GetObject().Position();
    _corners = NavMeshSurface::ActiveMesh()->FindPath(_pathPosition, destination);
}

Vec3 NavMeshAgent::Destination() const {
    return HasPath() ? _corners.back() : GetObject().Position();
}

Vec3 NavMeshAgent::SteeringTarget() const {
    return HasPath() ? _corners.front() : GetObject().Position();
}

float NavMeshAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = GetObject().Position();
    for (const Vec3& corner : _corners) distance += glm::distance(std::exchange(from, corner), corner);
    return distance;
}

void NavMeshAgent::Update() {
    if (HasPath() && glm::distance(GetObject().Position(), _pathPosition) > CornerTolerance) {
        // Heads for the old path's end, which may fall short of the point first asked for. It is
        // passed by value, since `Warp` clears the corners.
        SetDestination(Destination());
    }
    if (!HasPath()) return;

    const Vec3 start = GetObject().Position();
    Vec3 position = start;
    float stride = std::max(_speed * Time::Delta(), 0.0f);
    // One stride may pass several corners: at speed 3.5 and 0.1 seconds it is 0.35, so a corner
    // 0.2 away is taken and 0.15 goes towards the next.
    while (HasPath() && glm::distance(position, _corners.front()) <= stride + CornerTolerance) {
        stride = std::max(stride - glm::distance(position, _corners.front()), 0.0f);
        position = _corners.front();
        _corners.erase(_corners.begin());
    }
    if (HasPath()) position = MoveTowards(position, _corners.front(), stride);
    GetObject().SetPosition(position);
    _pathPosition = position;
    Face(Normalized(WithY(position - start, 0)));
}

void NavMeshAgent::Face(Vec3 direction) {
    if (direction == Vec3()) return;
    // At 120 degrees a second, a frame of 0.1 seconds turns by at most 12 degrees.
    const float maxRadians = glm::radians(_angularSpeed) * Time::Delta();
    GetObject().SetRotation(LookRotation(RotateTowards(GetObject().Forward(), direction, maxRadians)));
}

}  // namespace brisquel
