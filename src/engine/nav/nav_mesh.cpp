/*
 * Answers walking queries on a baked Detour mesh. Each query first has `Locate` find the polygon
 * nearest to a point, works from there, and passes its results through `OnGround`, since the mesh
 * only approximates the ground's height. `Slide` and `FindPath` share the scratch nodes of one
 * query object, so they must not run on two threads at once, although they are const.
 */
#include "engine/nav/nav_mesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/physics/physics.h"

namespace brisquel {
namespace {

constexpr int MaxSearchNodes = 1024;
constexpr int MaxPathLength = 128;
/// How far off the mesh the two ends of a walk may lie.
constexpr float StartReach = 1;
constexpr float GoalReach = 10;
/// How far the mesh, which is made of whole cells, may lie above or below the ground that it was baked from.
constexpr float HeightError = 0.4f;

const dtQueryFilter Everywhere;

// Keeps the point's own height when `GroundHeight` finds nothing.
Vec3 OnGround(Vec3 point) {
    return WithY(point, Physics::GroundHeight(point, HeightError).value_or(point.y));
}

}  // namespace

struct NavMesh::Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
};

void NavMesh::Deleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

void NavMesh::Deleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavMesh::NavMesh(std::unique_ptr<dtNavMesh, Deleter> mesh) : _mesh(std::move(mesh)), _query(dtAllocNavMeshQuery()) {
    _query->init(_mesh.get(), MaxSearchNodes);
}

std::optional<Vec3> NavMesh::Sample(Vec3 point, float maxDistance) const {
    const auto spot = Locate(point, maxDistance);
    // `Locate` searches a box, whose corners lie further off than `maxDistance`: with 3, a spot
    // 2.5 away in both x and z is found, yet it is 3.54 away.
    if (!spot || glm::distance(spot->point, point) > maxDistance) return std::nullopt;
    return OnGround(spot->point);
}

Vec3 NavMesh::Slide(Vec3 from, Vec3 to) const {
    const auto start = Locate(from, StartReach);
    if (!start) return from;
    Vec3 end;
    std::array<dtPolyRef, MaxPathLength> visited;
    int count = 0;
    _query->moveAlongSurface(start->polygon, &start->point.x, &to.x, &Everywhere, &end.x, visited.data(), &count,
                             MaxPathLength);
    if (count == 0) return from;
    // `moveAlongSurface` doesn't settle the height, so the last polygon supplies it. `to` is a
    // copy and holds the result.
    _query->closestPointOnPoly(visited[count - 1], &end.x, &to.x, nullptr);
    return OnGround(WithY(end, to.y));
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const auto start = Locate(from, StartReach);
    const auto goal = Locate(to, GoalReach);
    if (!start || !goal) return {};
    std::array<dtPolyRef, MaxPathLength> polygons;
    int polygonCount = 0;
    _query->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &Everywhere, polygons.data(),
                     &polygonCount, MaxPathLength);
    if (polygonCount == 0) return {};

    Vec3 end;
    // When the goal can't be reached, the search ends at the polygon nearest to it, so the goal is
    // pulled into that last polygon.
    _query->closestPointOnPoly(polygons[polygonCount - 1], &goal->point.x, &end.x, nullptr);
    std::array<Vec3, MaxPathLength> corners;
    int cornerCount = 0;
    _query->findStraightPath(&start->point.x, &end.x, polygons.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                             &cornerCount, MaxPathLength);
    std::vector<Vec3> path;
    // Corner 0 is the start itself.
    for (int i = 1; i < cornerCount; ++i) path.push_back(OnGround(corners[i]));
    return path;
}

std::optional<NavMesh::Spot> NavMesh::Locate(Vec3 point, float reach) const {
    Spot spot;
    const Vec3 extents(reach);
    _query->findNearestPoly(&point.x, &extents.x, &Everywhere, &spot.polygon, &spot.point.x);
    return spot.polygon ? std::optional(spot) : std::nullopt;
}

}  // namespace brisquel
