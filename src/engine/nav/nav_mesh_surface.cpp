/*
 * Sorts the colliders below an object into ground and obstacles, bakes them into a mesh, and
 * offers the newest baked mesh to whoever asks.
 */
#include "engine/nav/nav_mesh_surface.h"

#include "engine/nav/nav_bake.h"
#include "engine/scene/object.h"

namespace brisquel {

const NavMesh* NavMeshSurface::ActiveMesh() {
    for (auto surface = AllLive().rbegin(); surface != AllLive().rend(); ++surface) {
        if ((*surface)->_mesh) return (*surface)->_mesh.get();
    }
    return nullptr;
}

std::optional<Vec3> NavMeshSurface::Sample(Vec3 point, float maxDistance) {
    const NavMesh* mesh = ActiveMesh();
    return mesh ? mesh->Sample(point, maxDistance) : std::nullopt;
}

void NavMeshSurface::Bake() {
    std::vector<WorldShape> ground;
    std::vector<WorldShape> obstacles;
    for (const Collider* collider : GetObject().GetAllInChildren<Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger()) continue;
        const WorldShape shape = collider->Shape();
        // A round collider is an obstacle even with the ground tag.
        const bool isGround = shape.kind == ShapeKind::Box && collider->GetObject().HasTag(_groundTag);
        (isGround ? ground : obstacles).push_back(shape);
    }
    // The old mesh is destroyed here, even when the new one is null, so a pointer from
    // `ActiveMesh` must not be kept across a bake.
    _mesh = BakeNavMesh(ground, obstacles);
}

}  // namespace brisquel
