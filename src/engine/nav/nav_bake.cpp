/*
 * Turns ground boxes and obstacles into a Detour navigation mesh by way of a Recast voxel grid.
 * `BakeNavMesh` rasterizes the ground's top faces, compacts the grid into open spans, carves the
 * obstacles out, then shrinks what is left by the agent's radius and traces it into polygons.
 * Carving has to come before shrinking, or an agent's side could reach into an obstacle. A failed
 * compaction, tracing or conversion gives null.
 */
#include "engine/nav/nav_bake.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace brisquel {
namespace {

constexpr float CellHeight = 0.1f;
constexpr float AgentHeight = 1.8f;
constexpr float AgentClimb = 0.4f;
// Recast counts in whole cells, and these casts round down: 1.8 / 0.1 gives 18, 0.4 / 0.1 gives 4
// and 0.5 / 0.25 gives 2. A size that is no multiple of its cell loses the rest.
constexpr int HeightCells = static_cast<int>(AgentHeight / CellHeight);
constexpr int ClimbCells = static_cast<int>(AgentClimb / CellHeight);
constexpr int RadiusCells = static_cast<int>(NavMesh::AgentRadius / NavMesh::CellSize);
constexpr int MinIslandCells = 8;
constexpr int MergedRegionCells = 400;
constexpr float MaxEdgeErrorCells = 1;
constexpr int MaxEdgeCells = 48;
/// Keeps the ground's faces off the borders between cells, where rounding would decide which cell has them.
constexpr float FaceInset = 0.01f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;
using Quad = std::array<Vec3, 4>;

/// The box's cross-section at a height above its centre, grown on every side.
Quad CrossSection(const WorldShape& box, float height, float growth) {
    const float x = box.halfSize.x + growth;
    const float z = box.halfSize.z + growth;
    Quad corners{Vec3(-x, height, -z), Vec3(-x, height, z), Vec3(x, height, z), Vec3(x, height, -z)};
    for (Vec3& corner : corners) corner = box.center + box.rotation * corner;
    return corners;
}

Owned<rcHeightfield> Rasterize(rcContext& context, std::span<const WorldShape> ground) {
    std::vector<Vec3> corners;
    for (const WorldShape& box : ground) {
        const Quad top = CrossSection(box, box.halfSize.y - FaceInset, -FaceInset);
        corners.insert(corners.end(), {top[0], top[1], top[2], top[0], top[2], top[3]});
    }
    Vec3 min;
    Vec3 max;
    // Needs at least one corner, which `BakeNavMesh` ensures by turning away empty ground.
    rcCalcBounds(&corners[0].x, static_cast<int>(corners.size()), &min.x, &max.x);
    // Whole-number bounds put the cell borders on multiples of 0.25. A box from 0 to 10 has its
    // face from 0.01 to 9.99, so the grid runs from -1 to 11 and is 48 cells wide.
    min = glm::floor(min) - 1.0f;
    max = glm::ceil(max) + 1.0f;
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&min.x, &max.x, NavMesh::CellSize, &width, &depth);

    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *field, width, depth, &min.x, &max.x, NavMesh::CellSize, CellHeight);
    const std::vector<unsigned char> areas(corners.size() / 3, RC_WALKABLE_AREA);
    rcRasterizeTriangles(&context, &corners[0].x, areas.data(), static_cast<int>(areas.size()), *field, ClimbCells);
    return field;
}

void Carve(rcContext& context, const WorldShape& obstacle, rcCompactHeightfield& field) {
    // Grown by half a cell, since a cell is judged by its centre and a thin wall could pass between two.
    const float growth = NavMesh::CellSize / 2;
    // The band holds the floor heights at which an agent would hit the obstacle. One from 0 to 2
    // blocks floors between -1.8 and 1.6. One hanging from 2 to 3 starts at 0.2, so a floor at 0
    // stays open. One only 0.3 high ends at -0.1 and can be stepped on.
    const float bottom = obstacle.center.y - obstacle.halfSize.y - AgentHeight;
    const float top = obstacle.center.y + obstacle.halfSize.y - AgentClimb;
    if (obstacle.kind == ShapeKind::Box) {
        const Quad outline = CrossSection(obstacle, 0, growth);
        rcMarkConvexPolyArea(&context, &outline[0].x, std::ssize(outline), bottom, top, RC_NULL_AREA, field);
    } else {
        const Vec3 base = WithY(obstacle.center, bottom);
        rcMarkCylinderArea(&context, &base.x, obstacle.halfSize.x + growth, top - bottom, RC_NULL_AREA, field);
    }
}

bool BuildPolygons(rcContext& context, rcCompactHeightfield& field, rcPolyMesh& polygons) {
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // The steps build on each other, and a false from one skips the rest. Tracing can succeed
    // without finding a contour, when carving and shrinking left nothing.
    return rcErodeWalkableArea(&context, RadiusCells, field) && rcBuildDistanceField(&context, field) &&
           rcBuildRegions(&context, field, 0, MinIslandCells, MergedRegionCells) &&
           rcBuildContours(&context, field, MaxEdgeErrorCells, MaxEdgeCells, *contours) && contours->nconts > 0 &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons);
}

std::unique_ptr<NavMesh> ToNavMesh(const rcPolyMesh& polygons) {
    // A query filter skips polygons that have no flag set, so each gets one.
    const std::vector<unsigned short> walkable(polygons.npolys, 1);
    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = walkable.data(),
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .walkableHeight = AgentHeight,
                                 .walkableRadius = NavMesh::AgentRadius,
                                 .walkableClimb = AgentClimb,
                                 .cs = polygons.cs,
                                 .ch = polygons.ch};
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    std::unique_ptr<dtNavMesh, NavMesh::Deleter> mesh(dtAllocNavMesh());
    // With this flag a successful `init` hands the data over to the mesh; after a failed one it
    // still has to be freed here.
    if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return std::make_unique<NavMesh>(std::move(mesh));
    dtFree(data);
    return nullptr;
}

}  // namespace

std::unique_ptr<NavMesh> BakeNavMesh(std::span<const WorldShape> ground, std::span<const WorldShape> obstacles) {
    if (ground.empty()) return nullptr;
    rcContext context(false);
    const Owned<rcCompactHeightfield> field(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!rcBuildCompactHeightfield(&context, HeightCells, ClimbCells, *Rasterize(context, ground), *field))
        return nullptr;
    for (const WorldShape& obstacle : obstacles) Carve(context, obstacle, *field);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    return BuildPolygons(context, *field, *polygons) ? ToNavMesh(*polygons) : nullptr;
}

}  // namespace brisquel
