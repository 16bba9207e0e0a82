#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/listed_component.h"

namespace brisquel {

/// Bakes and holds the navigation mesh of the live solid colliders below its object. The boxes whose objects have the
/// ground tag are walked on; every other one is an obstacle.
class NavMeshSurface : public ListedComponent<NavMeshSurface> {
public:
    /// The mesh of the newest live surface that has one; null when none does.
    static const NavMesh* ActiveMesh();
    /// The nearest point of the active mesh within that distance.
    static std::optional<Vec3> Sample(Vec3 point, float maxDistance);

    explicit NavMeshSurface(std::string_view groundTag) : _groundTag(groundTag) {}

    void Bake();

private:
    std::string _groundTag;
    std::unique_ptr<NavMesh> _mesh;
};

}  // namespace brisquel
