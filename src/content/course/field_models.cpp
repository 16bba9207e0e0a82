/*
 * Turns a field's definition into its two meshes. Ground() joins the slab, the marks in its snow
 * and two islets; Decor() joins fences, rim props and obstacle models. SideLine() leads both the
 * shore and the fences round the notches, with different margins that keep the fence between the
 * collider and the visible edge. Random variety comes from streams seeded by the field's name, so
 * a field looks the same each time it is built, but adding, removing or reordering a draw changes
 * everything drawn after it in that stream.
 */
#include "content/course/field_models.h"

#include <algorithm>
#include <map>

#include "content/course/course_kit.h"
#include "content/course/island.h"
#include "content/world/props.h"
#include "engine/core/random.h"

namespace brisquel::FieldModels {

using namespace Palette;
using namespace Shape;

namespace {

// Outwards from the middle come the fence at 9, the rim's props around 10.45 and the edge of the
// slab at 12.1.
constexpr float FenceX = FieldWidth / 2;
constexpr float RimX = FenceX + 1.45f;
constexpr float EdgeX = FenceX + 3.1f;
/// The slab reaches this far under the gimmicks and rides, so that its rounded edge leaves no gap.
constexpr float Overhang = 0.3f;
/// From the collider of a notch to the edge that is seen, with the fence half-way.
constexpr float NotchMargin = 0.6f;

RandomStream RandomOf(const FieldDef& def) {
    // The seed is the last character of the name, which must not be empty. Renaming a field can
    // change its look, and names with the same ending draw the same numbers.
    return RandomStream(static_cast<std::uint64_t>(def.name.back()));
}

/// A line up one side at that distance from the middle, which goes round the notches, `margin` inside their bounds.
Outline SideLine(const FieldDef& def, float side, float x, float margin) {
    Outline line;
    for (const NotchDef& notch : def.notches) {
        if (notch.side != side) continue;
        const float inner = side * (notch.reach + margin);
        const float nearZ = notch.nearZ + margin;
        const float farZ = notch.farZ - margin;
        // Four points per notch, from near to far. For a right notch with a reach of 3.8 from z 9
        // to 14, x 12.1 and margin 0.6 give (12.1, 9.6), (4.4, 9.6), (4.4, 13.4) and (12.1, 13.4).
        // A notch must be deeper than two margins, or the points would cross.
        line.insert(line.end(), {{side * x, nearZ}, {inner, nearZ}, {inner, farZ}, {side * x, farZ}});
    }
    return line;
}

Outline Shore(const FieldDef& def) {
    Outline corners{{-EdgeX, -Overhang}, {EdgeX, -Overhang}};
    const Outline right = SideLine(def, 1, EdgeX, NotchMargin);
    const Outline left = SideLine(def, -1, EdgeX, NotchMargin);
    corners.insert(corners.end(), right.begin(), right.end());
    corners.insert(corners.end(), {{EdgeX, def.depth + Overhang}, {-EdgeX, def.depth + Overhang}});
    // The outline goes round in one direction, up the right side and down the left, so the left
    // line is added backwards.
    corners.insert(corners.end(), left.rbegin(), left.rend());
    // Notches have edges too short for the wide rounding: the 3.8 in the example of SideLine is
    // less than twice 2.6.
    return Island::Rounded(corners, def.notches.empty() ? 2.6f : 1.2f);
}

bool IsNearNotch(const FieldDef& def, Vec2 point, float distance) {
    // Multiplying by the side lets one test serve both. There is no outer limit in x, so props
    // beyond the fence count as near too.
    return std::ranges::any_of(def.notches, [&](const NotchDef& notch) {
        return point.x * notch.side > notch.reach - distance && point.y > notch.nearZ - distance &&
               point.y < notch.farZ + distance;
    });
}

/// A six-armed crystal of radius 1, lying flat.
Model Snowflake() {
    const MeshData arm = Patch({{-0.05f, 0}, {0.05f, 0}, {0.05f, 0.95f}, {0, 1}, {-0.05f, 0.95f}});
    const MeshData twig = Patch({{0, 0}, {0.27f, 0.2f}, {0.27f, 0.31f}, {0, 0.12f}});
    const Model branch = Model()
                             .Add(arm, White)
                             .AddPair(twig, White, {.at = {0, 0, 0.38f}})
                             .AddPair(twig, White, {.at = {0, 0, 0.66f}, .scale = Vec3(0.7f)});
    return Model().AddRing(6, branch.Data(), White).Add(Patch(Star(0.3f, 0.2f, 6)), White);
}

/// A crest in the middle of the field.
Model Crest(const FieldDef& def, float radius) {
    // The flake lies a hair above the disc, so that it is not lost in it.
    return Model()
        .Add(Snowflake().Data(), Snow, {.at = Axis::Up * 0.006f, .scale = {radius * 0.8f, 1, radius * 0.8f}})
        .Add(Patch(CourseKit::Circle(radius, 32)), Mix(Snow, def.accent, 0.3f));
}

/// Scallops along the foot of a fence.
Model Hem(const FieldDef& def, float side) {
    constexpr float Spacing = 1.5f;
    const MeshData scallop = Patch(CourseKit::Circle(1, 12));
    Model hem;
    for (float z = 1.5f; z < def.depth - 1; z += Spacing) {
        // The fence leaves this line where a notch is, so scallops there would edge nothing.
        if (IsNearNotch(def, {side * FenceX, z}, 0.4f)) continue;
        hem.Add(scallop, Mix(Snow, def.accent, 0.4f), {.at = {side * FenceX, 0, z}});
    }
    return hem;
}

/// Patterns in the snow, by which the eye tells how fast the ground goes by.
Model Marks(const FieldDef& def) {
    constexpr float Cell = 3;
    const Vec3 middle{0, 0, def.depth / 2};
    // The smaller crest fits between notches: Hourglass leaves only 3.8 on either side of the
    // middle.
    const float crestRadius = def.notches.empty() ? 3.6f : 2.6f;
    const MeshData hollow = Patch(CourseKit::Circle(1, 12));
    const MeshData flake = Patch(Star(0.5f, 0.17f, 6));
    const Color hollowColor = Mix(Snow, def.accent, 0.2f);
    RandomStream random = RandomOf(def);
    Model marks = Hem(def, -1).Add(Hem(def, 1));
    if (def.hasCrest) marks.Add(Crest(def, crestRadius), {.at = middle});
    for (float z = Cell; z < def.depth - Cell; z += Cell) {
        // Five columns, from -6 to 6. With up to 0.7 of jitter and a size of at most 1, a mark
        // stays inside the fences at 9.
        for (float x = Cell - FenceX; x < FenceX; x += Cell) {
            const Vec3 at{x + random.Range(-0.7f, 0.7f), 0, z + random.Range(-1.0f, 1.0f)};
            const float size = random.Range(0.6f, 1.0f);
            // The middle stays clear even in a field without a crest. A skipped cell has used
            // three draws and a filled one uses a fourth, so changing the crest or a notch also
            // shifts the marks that follow.
            if (IsNearNotch(def, {at.x, at.z}, size) || glm::distance(at, middle) < crestRadius + 1) continue;
            if (random.Value() < 0.55f) {
                // The size doubles as a random angle, from 216 to 360 degrees. That is variety
                // enough for a flake that repeats every 60.
                marks.Add(flake, Mix(Snow, def.accent, 0.55f), {at, {0, size * 360, 0}, Vec3(size)});
                continue;
            }
            marks.Add(hollow, hollowColor, {.at = at, .scale = {size, 1, size * 0.42f}});
            marks.Add(hollow, hollowColor,
                      {.at = at + Vec3(0.6f, 0, -0.4f) * size, .scale = {size * 0.7f, 1, size * 0.3f}});
        }
    }
    // Half a lift keeps the marks above the slab and below other decals: the crest's flake ends up
    // at 0.0135, under the 0.015 of the finish line.
    return Model().Add(marks, {.at = Axis::Up * (CourseKit::DecalLift / 2)});
}

Model Fences(const FieldDef& def, float side) {
    constexpr float EndGap = 0.7f;
    // The fence runs 0.15 inside a notch's bounds, so it stands on snow that goes on to 0.6.
    Outline line = SideLine(def, side, FenceX, NotchMargin / 4);
    line.insert(line.begin(), {side * FenceX, EndGap});
    line.emplace_back(side * FenceX, def.depth - EndGap);
    Model fences;
    // Joins neighbouring points: two points make one straight fence, and a side with one notch has
    // six points and so five fences.
    for (std::size_t i = 1; i < line.size(); ++i) {
        fences.Add(Props::Fence({line[i - 1].x, 0, line[i - 1].y}, {line[i].x, 0, line[i].y}, def.fence));
    }
    return fences;
}

// Builds each prop once and keeps it under its function pointer. The references handed out stay
// valid, as a std::map does not move its entries when others are added.
const Model& ModelOf(Prop prop) {
    static std::map<Prop, Model> models;
    const auto [entry, isNew] = models.try_emplace(prop);
    if (isNew) entry->second = prop();
    return entry->second;
}

Model Rims(const FieldDef& def) {
    constexpr float Spacing = 2.45f;
    RandomStream random = RandomOf(def);
    Model rims;
    std::size_t next = 0;
    for (const float side : {-1.0f, 1.0f}) {
        for (float z = 1.6f; z < def.depth - 1; z += Spacing) {
            const Vec3 at{side * (RimX + random.Range(-0.15f, 0.35f)), 0, z};
            if (IsNearNotch(def, {at.x, at.z}, 0.8f)) continue;
            // The count runs on from the left side to the right, and a place skipped for a notch
            // uses up no prop. The rim must not be empty, since the remainder by 0 is undefined.
            const Prop prop = def.rim[next++ % def.rim.size()];
            const float scale = prop == Props::PineTree ? random.Range(1.3f, 1.8f) : random.Range(1.0f, 1.2f);
            rims.Add(ModelOf(prop), {at, {0, side * random.Range(10.0f, 35.0f), 0}, Vec3(scale)});
        }
    }
    return rims;
}

}  // namespace

Model Ground(const FieldDef& def) {
    RandomStream random = RandomOf(def);
    Model ground = Marks(def).Add(Island::Slab(Shore(def)));
    for (const float side : {-1.0f, 1.0f}) {
        // One islet on each side, below the field and past its far end. Values in braces are drawn
        // from left to right, so their order is part of the look.
        const Vec3 at{side * random.Range(14.0f, 16.0f), random.Range(-5.0f, -3.0f), def.depth + random.Range(3, 8)};
        ground.Add(Island::Islet(random.Range(0, 100)), {.at = at});
    }
    return ground;
}

Model Decor(const FieldDef& def) {
    Model decor = Rims(def).Add(Fences(def, -1)).Add(Fences(def, 1));
    for (const ObstacleDef& obstacle : def.obstacles) {
        // Only the look of an obstacle; its collider is made by the field's template from the same
        // definition.
        decor.Add(ModelOf(obstacle.model), {.at = {obstacle.at.x, 0, obstacle.at.y}, .scale = Vec3(obstacle.scale)});
    }
    return decor;
}

}  // namespace brisquel::FieldModels
