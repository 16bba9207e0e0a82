/*
 * Computes the vertices, normals and triangles of basic solids and flat shapes. Round bodies are a
 * profile of ribs turned about the y axis; boxes, extrusions and tubes hand their own rows of
 * vertices to the same ring builder. Flat faces are cut into triangles from an outline. Both ways
 * end in one function that winds a triangle by its vertices' normals, so a new shape must supply
 * normals that point outwards, while the order of its corners is free.
 */
#include "content/kit/shapes.h"

#include <algorithm>
#include <numeric>

namespace brisquel::Shape {
namespace {

/// A point of a profile or outline, with the direction that the surface faces there.
struct Rib {
    Vec2 point;
    Vec2 normal;
};

/// Bends of less than about 50 degrees are shaded as a curve.
constexpr float SmoothCosine = 0.64f;

// 0 degrees lies on +x and angles run anticlockwise, so 90 gives (0, 1).
Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Positive when `b` lies anticlockwise of `a`, and zero when they are parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// A step straight up from (0, 0) to (0, 1) gives (1, 0). This points out of an outline that runs
// anticlockwise, and away from the axis for a profile that runs upwards.
Vec2 RightOf(Vec2 from, Vec2 to) {
    return Normalized(Vec2(to.y - from.y, from.x - to.x));
}

/// Winds the triangle to face the way its vertices do, and drops one without area.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh.vertices;
    const Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Rings shrunk to a point, and doubled ribs, yield such empty triangles as a matter of course.
    // The length is twice the area, so really tiny shapes would lose faces here as well.
    if (glm::length(face) < 1e-7f) return;
    if (glm::dot(face, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// Rows of vertices, each row closed into a ring and joined to the next.
template <class VertexAt>
MeshData Rings(int rows, int columns, VertexAt vertexAt) {
    MeshData mesh;
    for (int i = 0; i < rows * columns; ++i) mesh.vertices.push_back(vertexAt(i / columns, i % columns));
    for (int here = 0; here < (rows - 1) * columns; ++here) {
        // Wraps within the row: with 8 columns, the neighbour of vertex 15 is 15 - 7 + 0 = 8.
        const int beside = here - here % columns + (here + 1) % columns;
        AddTriangle(mesh, here, beside, here + columns);
        AddTriangle(mesh, beside, beside + columns, here + columns);
    }
    return mesh;
}

/// One rib for each smooth point of a line, and two for each sharp one.
std::vector<Rib> Ribs(const Outline& line, bool isClosed) {
    std::vector<Rib> ribs;
    const std::size_t count = line.size();
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 before = RightOf(line[(i + count - 1) % count], line[i]);
        Vec2 after = RightOf(line[i], line[(i + 1) % count]);
        // An open line has no segment before its first point or after its last, so the one
        // computed across the gap is replaced by the real neighbour.
        if (!isClosed && i == 0) before = after;
        if (!isClosed && i + 1 == count) after = before;
        if (glm::dot(before, after) > SmoothCosine) {
            ribs.push_back({line[i], Normalized(before + after)});
        } else {
            // Two ribs in one place with different normals make a hard edge. A square corner has a
            // cosine of 0 and ends up here. The strip between the two has no area and is dropped.
            ribs.insert(ribs.end(), {{line[i], before}, {line[i], after}});
        }
    }
    return ribs;
}

// A rib's x is its distance from the axis and its y the height. Column 0 faces +z and column
// angles turn towards +x. Normals are turned just like the points.
MeshData Revolve(const std::vector<Rib>& ribs, int sides) {
    return Rings(static_cast<int>(ribs.size()), sides, [&](int row, int column) {
        const Vec2 round = OnCircle(360.0f * column / sides);
        const auto turned = [round](Vec2 flat) { return Vec3(flat.x * round.y, flat.y, flat.x * round.x); };
        return Vertex{turned(ribs[row].point), turned(ribs[row].normal)};
    });
}

void AppendArc(std::vector<Rib>& ribs, Vec2 centre, float radius, float from, float to, int steps) {
    for (const Vec2& normal : Arc(1, from, to, steps)) ribs.push_back({centre + normal * radius, normal});
}

/// Covers `count` vertices from `first`, which run anticlockwise in x and y, by cutting off one ear after another.
void FillPolygon(MeshData& mesh, std::uint32_t first, std::size_t count) {
    std::vector<std::uint32_t> left(count);
    std::iota(left.begin(), left.end(), first);
    const auto turn = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& v = mesh.vertices;
        return Cross(v[b].position - v[a].position, v[c].position - v[a].position);
    };
    // `misses` counts the corners in a row that could not be cut. After a full round without
    // success the loop ends, so an outline that crosses itself leaves a gap instead of hanging. A
    // polygon of 5 corners takes 3 cuts.
    for (std::size_t i = 0, misses = 0; left.size() > 2 && misses < left.size(); i = (i + 1) % left.size()) {
        const auto a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto isInside = [&](std::uint32_t p) {
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        // An ear must not bend inwards, nor hold another remaining corner, even on its edge. A
        // straight corner passes too: it is removed, and its empty triangle is dropped.
        misses = turn(a, b, c) >= 0 && std::ranges::none_of(left, isInside) ? 0 : misses + 1;
        if (misses > 0) continue;
        AddTriangle(mesh, a, b, c);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

Outline Inset(const Outline& outline, float distance) {
    Outline inset;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = RightOf(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = RightOf(outline[i], outline[(i + 1) % count]);
        // Dividing by 1 + cosine moves both edges by exactly `distance`; at a right angle the
        // corner shifts by `distance` in each direction. The floor of 0.3 keeps sharp spikes from
        // shooting far across the shape. The result has one point for each point of the outline,
        // which `Extrude` relies on.
        inset.push_back(outline[i] - (before + after) * distance / std::max(1 + glm::dot(before, after), 0.3f));
    }
    return inset;
}

// The sign of `z` also picks the side that the face looks to, so `z` must not be 0. The outline
// has to run anticlockwise.
MeshData FlatFace(const Outline& outline, float z) {
    MeshData face;
    for (const Vec2& point : outline) face.vertices.push_back({Vec3(point, z), Axis::Forward * glm::sign(z)});
    FillPolygon(face, 0, outline.size());
    return face;
}

bool IsClockwise(const Outline& outline) {
    float area = 0;
    // Adds up to twice the signed area: an anticlockwise unit square gives 2.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area < 0;
}

}  // namespace

// A sphere cut into eight and pulled apart: the gaps between the pieces become the flat faces.
MeshData Box(Vec3 size, float radius, int cornerSteps) {
    const Vec3 half = size / 2.0f;
    if (radius <= 0)
        return Extrude({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, size.z);
    // A larger radius would push the corner pieces past each other. A box of 2 by 2 by 1 with
    // radius 0.8 gets 0.5. From here on `cornerSteps` must be at least 1, as angles are divided by
    // it.
    radius = std::min({radius, half.x, half.y, half.z});
    const int perCorner = cornerSteps + 1;
    MeshData box = Rings(2 * perCorner, 4 * perCorner, [&](int row, int column) {
        const int top = row / perCorner;
        const int quarter = column / perCorner;
        // Subtracting `top` repeats the equator, once for each half. With 2 steps, rows 0 to 5 lie
        // at -90, -45, 0, 0, 45 and 90 degrees; the two zeros bound the upright faces. The columns
        // repeat their quarter borders in the same way.
        const Vec2 rise = OnCircle(90.0f * (row - top) / cornerSteps - 90);
        const Vec2 round = OnCircle(90.0f * (column - quarter) / cornerSteps);
        const Vec3 normal(rise.x * round.x, rise.y, rise.x * round.y);
        const Vec3 corner(quarter % 3 == 0 ? 1 : -1, top ? 1 : -1, quarter < 2 ? 1 : -1);
        return Vertex{corner * (half - radius) + normal * radius, normal};
    });
    // The first and the last row shrink to four corner points, which leaves the bottom and top
    // open; two triangles close each.
    for (const int first : {0, (2 * perCorner - 1) * 4 * perCorner}) {
        AddTriangle(box, first, first + perCorner, first + 2 * perCorner);
        AddTriangle(box, first, first + 2 * perCorner, first + 3 * perCorner);
    }
    return box;
}

MeshData Sphere(float radius, int sides) {
    std::vector<Rib> ribs;
    AppendArc(ribs, {}, radius, -90, 90, std::max(sides * 3 / 5, 3));
    return Revolve(ribs, sides);
}

// Has no floor: the arc runs from the rim to the top only.
MeshData Dome(float radius, int sides) {
    std::vector<Rib> ribs;
    AppendArc(ribs, {}, radius, 0, 90, std::max(sides / 3, 2));
    return Revolve(ribs, sides);
}

MeshData Capsule(float radius, float height, int sides) {
    // `height` includes both caps: radius 0.5 and height 2 leave a straight part from -0.5 to 0.5.
    // Below twice the radius the caps meet and the result is a sphere.
    const float reach = std::max(height / 2 - radius, 0.0f);
    std::vector<Rib> ribs;
    AppendArc(ribs, {0, -reach}, radius, -90, 0, std::max(sides / 4, 2));
    AppendArc(ribs, {0, reach}, radius, 0, 90, std::max(sides / 4, 2));
    return Revolve(ribs, sides);
}

MeshData Cylinder(float radius, float height, float bevel, int sides) {
    const float half = height / 2;
    // The ribs at the axis face straight down and up, which keeps the end discs flat. With a bevel
    // of 0 the two ribs of an arc fall together and make a hard edge.
    std::vector<Rib> ribs{{{0, -half}, {0, -1}}};
    AppendArc(ribs, {radius - bevel, bevel - half}, bevel, -90, 0, 1);
    AppendArc(ribs, {radius - bevel, half - bevel}, bevel, 0, 90, 1);
    ribs.push_back({{0, half}, {0, 1}});
    return Revolve(ribs, sides);
}

// Stands on y = 0, whereas a cylinder is centred on it. A top radius of 0 ends in a point and
// needs no lid.
MeshData Cone(float radius, float height, float topRadius, int sides) {
    const Vec2 slope = RightOf({radius, 0}, {topRadius, height});
    std::vector<Rib> ribs{
        {{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}, {{radius, 0}, slope}, {{topRadius, height}, slope}};
    if (topRadius > 0) ribs.insert(ribs.end(), {{{topRadius, height}, {0, 1}}, {{0, height}, {0, 1}}});
    return Revolve(ribs, sides);
}

MeshData Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    std::vector<Rib> ribs;
    // Rows are not joined from last to first, so the arc repeats its starting point to close the
    // tube.
    AppendArc(ribs, {radius, 0}, tubeRadius, -180, 180, tubeSides);
    return Revolve(ribs, sides);
}

// The profile has to run upwards on its outer side for the normals to face outwards. The ends stay
// open unless they lie on the axis.
MeshData Lathe(const Outline& profile, int sides) {
    return Revolve(Ribs(profile, false), sides);
}

MeshData Extrude(Outline outline, float depth, float bevel) {
    if (IsClockwise(outline)) std::ranges::reverse(outline);
    const Outline inset = Inset(outline, bevel);
    const std::vector<Rib> ribs = Ribs(outline, true);
    // A bevel adds an inner row at either end. With depth 1 and bevel 0.1, the rows lie at -0.5,
    // -0.4, 0.4 and 0.5.
    MeshData mesh = Rings(bevel > 0 ? 4 : 2, static_cast<int>(ribs.size()), [&](int row, int column) {
        const Rib& rib = ribs[column];
        const float side = row < (bevel > 0 ? 2 : 1) ? -1 : 1;
        if (bevel <= 0 || row % 3 != 0) return Vertex{Vec3(rib.point, side * (depth / 2 - bevel)), Vec3(rib.normal, 0)};
        // A sharp corner has two ribs, so a rib's number is not its point's number. Ribs copy
        // their point unchanged, which lets an exact search find it.
        const Vec2 inner = inset[std::ranges::find(outline, rib.point) - outline.begin()];
        return Vertex{Vec3(inner, side * depth / 2), Axis::Forward * side};
    });
    mesh.Append(FlatFace(inset, -depth / 2));
    mesh.Append(FlatFace(inset, depth / 2));
    return mesh;
}

MeshData Tube(const std::vector<Vec3>& path, float radius, float endRadius, int sides) {
    const int last = static_cast<int>(path.size()) - 1;
    // Needs a path of at least two points. This direction is carried from ring to ring and squared
    // up against each new heading, so the tube does not twist. It depends on `Rings` asking for
    // the rows in order.
    Vec3 across = LookRotation(path[1] - path[0]) * Axis::Right;
    // The first and the last ring have no radius, and close the ends.
    return Rings(last + 3, sides, [&](int row, int column) {
        const int i = std::clamp(row - 1, 0, last);
        const Vec3 along = Normalized(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
        const float thickness = std::lerp(radius, endRadius, static_cast<float>(i) / last);
        // `end` is -1 before the first point, 1 after the last and 0 between. The closing points
        // stick out by 0.7 of the thickness there, as blunt tips.
        if (const float end = row - 1 - i; end != 0)
            return Vertex{path[i] + along * end * thickness * 0.7f, along * end};
        across = Normalized(across - along * glm::dot(across, along));
        const Vec3 normal = glm::angleAxis(2 * Pi * column / sides, along) * across;
        return Vertex{path[i] + normal * thickness, normal};
    });
}

MeshData Beam(Vec3 from, Vec3 to, Vec2 section) {
    MeshData beam;
    beam.Append(Box(Vec3(section, glm::distance(from, to))),
                Compose((from + to) / 2.0f, LookRotation(to - from), Vec3(1)));
    return beam;
}

MeshData Patch(Outline outline) {
    if (IsClockwise(outline)) std::ranges::reverse(outline);
    MeshData patch;
    // The face starts at z = -1, looking back. The turn brings it to y = 1, looking up, and the
    // shift drops it to y = 0; the outline's y becomes z.
    patch.Append(FlatFace(outline, -1), Compose(-Axis::Up, Euler({90, 0, 0}), Vec3(1)));
    return patch;
}

Outline Star(float radius, float innerRadius, int points) {
    Outline star(2 * static_cast<std::size_t>(points));
    // Even points are tips, and the first one points straight up. Five tips make 10 points, 36
    // degrees apart.
    for (int i = 0; i < 2 * points; ++i) star[i] = OnCircle(90 + 180.0f * i / points) * (i % 2 ? innerRadius : radius);
    return star;
}

// Gives `steps` + 1 points with both ends included, so `steps` must be at least 1.
Outline Arc(float radius, float fromDegrees, float toDegrees, int steps) {
    Outline arc(steps + 1);
    for (int i = 0; i <= steps; ++i) arc[i] = OnCircle(fromDegrees + (toDegrees - fromDegrees) * i / steps) * radius;
    return arc;
}

}  // namespace brisquel::Shape
