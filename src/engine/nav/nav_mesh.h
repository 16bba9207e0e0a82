#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace brisquel {

/// A baked navigation mesh: where an agent's centre may be, and the ways between such points.
class NavMesh {
public:
    /// A baked mesh keeps this far from the ground's edges and from obstacles, and up to `CellSize` further.
    static constexpr float AgentRadius = 0.5f;
    static constexpr float CellSize = 0.25f;

    struct Deleter {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };

    explicit NavMesh(std::unique_ptr<dtNavMesh, Deleter> mesh);

    /// The nearest point of the mesh within that distance.
    std::optional<Vec3> Sample(Vec3 point, float maxDistance) const;
    /// How far a walk from a point on the mesh straight towards `to` gets, sliding along the mesh's edges.
    Vec3 Slide(Vec3 from, Vec3 to) const;
    /// The corners of the shortest way from a point on the mesh, without that point. It ends as near to `to` as it can.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    struct Spot;

    std::optional<Spot> Locate(Vec3 point, float reach) const;

    std::unique_ptr<dtNavMesh, Deleter> _mesh;
    std::unique_ptr<dtNavMeshQuery, Deleter> _query;
};

}  // namespace brisquel
