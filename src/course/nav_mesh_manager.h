#pragma once

#include "engine/nav/nav_mesh_surface.h"
#include "framework/kd_singleton_component.h"

namespace brisquel {

/// Bakes the navigation mesh of a scene's course, once that has been built.
class NavMeshManager : public KDSingletonComponent<NavMeshManager> {
public:
    /// The surface is on the course's root.
    explicit NavMeshManager(NavMeshSurface& surface) : _navMeshSurface(surface) {}

    void SetupNavMesh() { _navMeshSurface->Bake(); }

private:
    Ref<NavMeshSurface> _navMeshSurface;
};

}  // namespace brisquel
