#pragma once

#include <memory>
#include <span>

#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"

namespace brisquel {

/// The mesh on the top faces of the `ground` boxes, around the obstacles. Null when there is nowhere to walk.
std::unique_ptr<NavMesh> BakeNavMesh(std::span<const WorldShape> ground, std::span<const WorldShape> obstacles);

}  // namespace brisquel
