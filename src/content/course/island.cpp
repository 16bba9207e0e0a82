/*
 * Turns a flat outline in x and z into a floating slab: an extruded top of snow, tongues of snow
 * along its -z side and a rough keel of ice that narrows downwards. Rounded and Plot make
 * outlines, and Slab joins the three parts around one; Islet sends a wobbly circle through Slab
 * too. The parts share SnowDepth for their heights, and the order of the points tells inside from
 * outside.
 */
#include "content/course/island.h"

#include "content/course/course_kit.h"
#include "content/world/props.h"
#include "engine/core/random.h"

namespace brisquel::Island {

using namespace Palette;
using namespace Shape;

namespace {

constexpr float SnowDepth = 0.8f;
constexpr float SnowBevel = 0.28f;
constexpr Color DeepIce = Color::Hex(0x4A8FE3);

/// The outline with more points, so that none is further than `spacing` from the next.
Outline Divided(const Outline& outline, float spacing) {
    Outline points;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2& next = outline[(i + 1) % outline.size()];
        // Rounding up keeps within the limit: a side of 5 with a spacing of 2 gives 3 pieces of
        // 1.67. A repeated point gives a count of 0 and drops out.
        const float count = std::ceil(glm::distance(outline[i], next) / spacing);
        for (int step = 0; step < count; ++step) points.push_back(glm::mix(outline[i], next, step / count));
    }
    return points;
}

// Turns the line between the two neighbours by a quarter. On the near side of a Plot that line is
// (1, 0), which gives (0, 1), towards +z. Points in the opposite order would give outwards.
Vec2 Inwards(const Outline& outline, std::size_t i) {
    const Vec2 along =
        Normalized(outline[(i + 1) % outline.size()] - outline[(i + outline.size() - 1) % outline.size()]);
    return {-along.y, along.x};
}

// Facets share no vertices, so each keeps a flat normal and its own shade. The order of the
// corners decides which way the normal points.
void AddFacet(MeshData& mesh, std::array<Vertex, 3> corners, float shade) {
    const auto& [a, b, c] = corners;
    const Vec3 normal = Normalized(glm::cross(b.position - a.position, c.position - a.position));
    for (const Vertex& corner : corners) {
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back({.position = corner.position, .normal = normal, .color = corner.color.Lighter(shade)});
    }
}

/// Faceted walls that narrow downwards. They have no bottom, which no camera would see.
MeshData Keel(const Outline& outline, float depth) {
    const Outline rim = Divided(outline, 2);
    RandomStream random(rim.size());
    // With a depth of 4 the middle ring drops by 2, give or take a quarter, so its y lies between
    // -1.9 and -2.9. The first ring has no roughness and starts halfway down the snow, which hides
    // its edge.
    const auto ring = [&](float inset, float drop, float roughness, Color color) {
        std::vector<Vertex> points;
        for (std::size_t i = 0; i < rim.size(); ++i) {
            const Vec2 point = rim[i] + Inwards(rim, i) * inset * (1 + random.Range(-roughness, roughness));
            const float y = -SnowDepth / 2 - drop * (1 + random.Range(-roughness, roughness));
            points.push_back({.position = {point.x, y, point.y}, .color = color});
        }
        return points;
    };
    const std::array rings{ring(0.2f, 0, 0, Ice.Lighter(0.15f)), ring(0.3f, depth * 0.5f, 0.25f, Ice),
                           ring(depth * 0.28f, depth, 0.3f, DeepIce)};
    MeshData keel;
    for (std::size_t row = 0; row + 1 < rings.size(); ++row) {
        for (std::size_t i = 0; i < rim.size(); ++i) {
            const std::size_t next = (i + 1) % rim.size();
            AddFacet(keel, {rings[row][i], rings[row][next], rings[row + 1][i]}, random.Range(0.0f, 0.3f));
            AddFacet(keel, {rings[row][next], rings[row + 1][next], rings[row + 1][i]}, random.Range(0.0f, 0.15f));
        }
    }
    return keel;
}

/// Tongues of snow that hang over the edges that face the camera.
Model Drips(const Outline& outline) {
    const Outline rim = Divided(outline, 1.3f);
    const MeshData drip = Dome(0.5f, 6);
    RandomStream random(rim.size());
    Model drips;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vec2 inwards = Inwards(rim, i);
        // Keeps the edges that face -z to within about 45 degrees, as y holds the z of the
        // direction.
        if (inwards.y < 0.7f) continue;
        const Vec2 point = rim[i] + inwards * 0.24f;
        const Vec3 scale{random.Range(0.9f, 1.4f), -random.Range(0.9f, 2.1f), 0.5f};
        drips.Add(drip, Snow, {.at = {point.x, SnowBevel - SnowDepth, point.y}, .scale = scale});
    }
    return drips;
}

}  // namespace

Outline Rounded(const Outline& corners, float radius) {
    constexpr int Steps = 4;
    Outline outline;
    for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
        const Vec2& corner = corners[i];
        const auto towards = [&](Vec2 other) {
            // The cap of 0.45 keeps the curves of neighbouring corners apart: on a side of 2 with
            // a radius of 1.5, each begins 0.9 from its corner and 0.2 stays straight.
            return glm::mix(corner, other, std::min(radius / glm::distance(corner, other), 0.45f));
        };
        const Vec2 from = towards(corners[(i + count - 1) % count]);
        const Vec2 to = towards(corners[(i + 1) % count]);
        for (int step = 0; step <= Steps; ++step) {
            const float t = static_cast<float>(step) / Steps;
            outline.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return outline;
}

// Inwards relies on this order of corners, so nearZ has to be less than farZ.
Outline Plot(float width, float nearZ, float farZ, float radius) {
    const float side = width / 2;
    return Rounded({{-side, nearZ}, {side, nearZ}, {side, farZ}, {-side, farZ}}, radius);
}

Model Slab(const Outline& outline, float keel) {
    return Model()
        .Add(Extrude(outline, SnowDepth, SnowBevel), Snow, {.at = {0, -SnowDepth / 2, 0}, .turn = {90, 0, 0}})
        .Add(Drips(outline))
        .Add(Keel(outline, keel), White);
}

Model Islet(int seed) {
    RandomStream random(seed);
    Outline outline = CourseKit::Circle(2.2f, 10);
    for (Vec2& point : outline) point *= random.Range(0.92f, 1.08f);
    // An odd seed adds a second tree, an even one a boulder.
    return Slab(outline, 3)
        .Add(Props::PineTree(), {.at = {-0.5f, 0, 0.4f}, .scale = Vec3(random.Range(1.1f, 1.5f))})
        .Add(seed % 2 ? Props::PineTree() : Props::Boulder(), {.at = {0.8f, 0, -0.4f}, .scale = Vec3(0.85f)});
}

}  // namespace brisquel::Island
