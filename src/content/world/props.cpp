/*
 * Puts together the scenery from simple shapes, each added to a Model with a colour and a
 * placement. The functions return the Model by value and unbuilt, so that a caller can place it
 * inside another, as Gifts does with Gift, or build it into a mesh. Parts are sunk into each other
 * or stand slightly proud, so that no gaps open and no two faces share a plane where colours meet.
 * Fence and Bunting differ in that they run between two given points and work out their number of
 * parts from the distance.
 */
#include "content/world/props.h"

namespace brisquel::Props {

using namespace Palette;
using namespace Shape;

namespace {

constexpr Color Window = Color::Hex(0xFFE680);
// Balloons indexes the first three without wrapping, so keep at least that many.
constexpr std::array PartyColors{Red, Gold, Blue, Green, Pink};

// The bands are 1.04 wide round paper that is 1 wide, so they stand out by 0.02 on each side and
// do not flicker against it.
Model Gift(Color paper, Color ribbon) {
    return Model()
        .Add(Box({1, 0.9f, 1}, 0.08f), paper, {.at = {0, 0.45f, 0}})
        .Add(Box({1.04f, 0.94f, 0.22f}), ribbon, {.at = {0, 0.46f, 0}})
        .Add(Box({0.22f, 0.94f, 1.04f}), ribbon, {.at = {0, 0.46f, 0}})
        .AddPair(Cone(0.2f, 0.4f, 0, 5), ribbon, {.at = {0.36f, 1.1f, 0}, .turn = {0, 0, 115}});
}

}  // namespace

Model PineTree() {
    Model pine;
    pine.Add(Cylinder(0.16f, 0.6f, 0, 5), DarkWood, {.at = {0, 0.3f, 0}});
    // The radii shrink from 0.88 to 0.68 and 0.48, and the feet rise from 0.4 to 0.92 and 1.44. A
    // cone is 0.95 high, so it reaches 0.43 into the next one and hides the joint.
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        const float radius = 0.88f - 0.2f * tier;
        const Vec3 foot{0, 0.4f + 0.52f * tier, 0};
        pine.Add(Cone(radius, 0.95f), Pine.Lighter(0.07f * tier), {.at = foot});
    }
    // At this height the top tier is about 0.23 wide in radius, so a cap of 0.27 covers it.
    return pine.Add(Cone(0.27f, 0.5f), Snow, {.at = {0, 1.93f, 0}});
}

Model RoundTree() {
    return Model()
        .Add(Cone(0.18f, 1, 0.12f, 5), DarkWood)
        .Add(Sphere(0.75f, 8), Pink, {.at = {0, 1.45f, 0}})
        .Add(Dome(0.6f, 8), Snow, {.at = {0, 1.88f, 0}, .scale = {1.05f, 0.7f, 1.05f}});
}

Model Boulder() {
    return Model()
        .Add(Box({1.3f, 1, 1.1f}, 0.32f), Rock, {.at = {0, 0.35f, 0}, .turn = {0, 20, 6}})
        .Add(Box({0.7f, 0.6f, 0.7f}, 0.2f), Rock.Lighter(0.15f), {.at = {0.55f, 0.15f, -0.55f}, .turn = {0, 55, 0}})
        .Add(Dome(0.5f, 7), Snow, {.at = {-0.03f, 0.8f, 0}, .scale = {1.1f, 0.5f, 0.95f}});
}

Model Drift() {
    return Model()
        .Add(Dome(0.8f, 8), Snow, {.scale = {1, 0.65f, 1.2f}})
        .Add(Dome(0.5f, 7), Snow, {.at = {0.45f, 0, -0.7f}, .scale = {1, 0.7f, 1}});
}

Model Crystals() {
    const MeshData shard = Lathe({{0.2f, 0}, {0.36f, 1.5f}, {0.36f, 1.51f}, {0, 2.1f}}, 5);
    Model cluster;
    cluster.Add(shard, White).AddRing(4, shard, White, {.at = {0, 0, 0.25f}, .turn = {32, 0, 0}, .scale = Vec3(0.6f)});
    // Runs before the snow is added, so that the dome at the foot keeps its own colour. The white
    // of the shards is replaced by a blend over height: purple at y = 0, an even mix at 0.9 and
    // pale blue from 1.8 up.
    cluster.Paint([](const Vertex& v) { return Mix(Purple, Color::Hex(0x8FF0FF), Clamp01(v.position.y / 1.8f)); });
    return cluster.Add(Dome(0.65f, 7), Snow, {.scale = {1, 0.35f, 1}});
}

// The lowest ball reaches down to y = 0.55 - 0.7 = -0.15, so it looks settled in the snow.
Model Snowman() {
    return Model()
        .Add(Sphere(0.7f, 9), White, {.at = {0, 0.55f, 0}})
        .Add(Sphere(0.48f, 9), White, {.at = {0, 1.5f, 0}})
        .Add(Torus(0.38f, 0.12f, 8, 4), Red, {.at = {0, 1.16f, 0}})
        .Add(Box({0.2f, 0.5f, 0.08f}), Red, {.at = {0.25f, 0.95f, -0.56f}, .turn = {30, 0, 10}})
        .Add(Cone(0.09f, 0.45f, 0, 5), Orange, {.at = {0, 1.52f, -0.42f}, .turn = {-85, 0, 0}})
        .AddPair(Sphere(0.065f, 4), Ink, {.at = {0.17f, 1.68f, -0.4f}})
        .AddPair(Beam({0.55f, 0.9f, 0}, {1.1f, 1.4f, 0}, {0.08f, 0.08f}), DarkWood)
        .Add(Cone(0.32f, 0.42f, 0.24f, 7), Blue, {.at = {0, 1.84f, 0.08f}, .turn = {15, 0, 0}});
}

Model Cabin() {
    // The gable rises 0.8 over a half width of 0.9, a slope of about 41.6 degrees. The roof boards
    // and the snow on them are turned by 41 to match, so change the three together.
    return Model()
        .Add(Extrude({{-0.9f, 0}, {0.9f, 0}, {0.9f, 1.2f}, {0, 2}, {-0.9f, 1.2f}}, 1.8f), Color::Hex(0xE8694A))
        .AddPair(Box({1.6f, 0.14f, 2.1f}), DarkWood, {.at = {0.55f, 1.55f, 0}, .turn = {0, 0, -41}})
        .AddPair(Box({1.35f, 0.24f, 1.95f}, 0.11f), Snow, {.at = {0.52f, 1.78f, 0}, .turn = {0, 0, -41}})
        .Add(Box({0.34f, 0.8f, 0.34f}), Red.Darker(0.2f), {.at = {0.5f, 2.1f, 0.4f}})
        .Add(Box({0.46f, 0.85f, 0.08f}), DarkWood, {.at = {-0.35f, 0.42f, -0.9f}})
        .Add(Box({0.44f, 0.44f, 0.08f}), Window, {.at = {0.38f, 0.75f, -0.9f}})
        .AddPair(Box({0.08f, 0.44f, 0.8f}), Window, {.at = {0.9f, 0.65f, 0}});
}

Model Igloo() {
    Model igloo;
    igloo.Add(Dome(1.1f, 12), Haze);
    for (const float rise : {0.36f, 0.7f, 0.97f}) {
        // The dome has a radius of 1.1, whose square is 1.21; using 1.17 sinks the ring's centre
        // line just below the surface. At a rise of 0.36 that is 1.02 against 1.04, and the tube
        // of 0.035 still shows as a seam.
        igloo.Add(Torus(std::sqrt(1.17f - rise * rise), 0.035f, 12, 3), Ice, {.at = {0, rise, 0}});
    }
    // The dark cylinder is as long as the icy one but 0.02 further forward, so its end shows as
    // the doorway.
    return igloo.Add(Cylinder(0.58f, 0.8f, 0, 8), Ice.Lighter(0.4f), {.at = {0, 0.1f, -0.95f}, .turn = {90, 0, 0}})
        .Add(Cylinder(0.4f, 0.8f, 0, 8), Navy, {.at = {0, 0.1f, -0.97f}, .turn = {90, 0, 0}});
}

// The dark triangle is 0.04 deeper than the tent, so it shows at the ends as an opening.
Model Tent() {
    return Model()
        .Add(Extrude({{-1, 0}, {1, 0}, {0, 1.5f}}, 1.8f, 0.06f), Orange)
        .Add(Extrude({{-0.4f, 0}, {0.4f, 0}, {0, 1}}, 1.84f), DarkWood.Darker(0.3f))
        .Add(Beam({0, 1.46f, -1}, {0, 1.46f, 1}, {0.2f, 0.16f}), Snow);
}

Model LampPost() {
    return Model()
        .Add(Cone(0.13f, 1.9f, 0.06f, 5), Navy)
        .Add(Sphere(0.27f, 6), Window, {.at = {0, 2.05f, 0}})
        .Add(Cone(0.3f, 0.28f, 0, 6), Navy, {.at = {0, 2.2f, 0}});
}

Model CandyCane() {
    std::vector<Vec3> path{{0, 0, 0}, {0, 0.36f, 0}, {0, 0.72f, 0}, {0, 1.08f, 0}, {0, 1.44f, 0}};
    // At 180 degrees the arc begins at (0, 1.8), one more step of 0.36 above the last straight
    // point, so the hook carries on from the stem. The pieces are separate tubes so that their
    // colours can alternate.
    for (const Vec2& point : Arc(0.42f, 180, -20, 5)) path.emplace_back(point.x + 0.42f, point.y + 1.8f, 0);
    Model cane;
    for (std::size_t i = 1; i < path.size(); ++i) {
        cane.Add(Tube({path[i - 1], path[i]}, 0.16f, 0.16f, 5), i % 2 ? Red : White);
    }
    return cane;
}

Model Lollipop() {
    Model pop;
    pop.Add(Cone(0.07f, 1.3f, 0.07f, 4), Gold);
    float radius = 0.7f;
    for (const Color ring : {Purple, White, Pink}) {
        // The discs get thicker as they get smaller: 0.225, 0.2775 and 0.33 for radii of 0.7, 0.49
        // and 0.28. The inner rings thus stand out on both faces.
        pop.Add(Cylinder(radius, 0.4f - radius / 4, 0, 10), ring, {.at = {0, 1.7f, 0}, .turn = {70, 0, 0}});
        radius -= 0.21f;
    }
    return pop;
}

Model Gifts() {
    return Model()
        .Add(Gift(Green, Gold), {.at = {0, 0, 0.3f}, .turn = {0, 20, 0}})
        .Add(Gift(Red, White), {.at = {0.3f, 0, -0.65f}, .turn = {0, -15, 0}, .scale = Vec3(0.62f)});
}

Model Pennant(Color flag) {
    return Model()
        .Add(Cone(0.08f, 3, 0.06f, 5), White)
        .Add(Sphere(0.15f, 5), Gold, {.at = {0, 3.05f, 0}})
        .Add(Extrude({{0, 1.95f}, {1.3f, 2.45f}, {0, 2.9f}}, 0.06f), flag);
}

Model Balloons() {
    Model bunch;
    for (int i = 0; i < 3; ++i) {
        // Spreads the balloons a third of a turn apart, at heights of 1.9, 2.25 and 2.6. The
        // string ends at the balloon's centre, hidden inside it.
        const Vec3 knot = Euler({0, 120 * i, 0}) * Vec3(0, 1.9f + 0.35f * i, 0.42f);
        bunch.Add(Beam({}, knot, {0.03f, 0.03f}), Steel);
        bunch.Add(Sphere(0.42f, 8), PartyColors[i], {.at = knot, .scale = {1, 1.2f, 1}});
    }
    return bunch;
}

Model Fence(Vec3 from, Vec3 to, Color color) {
    constexpr float Spacing = 1.6f;
    // Rounds to the nearest whole number of spans, then stretches them to fit: a length of 5 gives
    // 3 spans of about 1.67 and 4 posts. At least one span is kept, so that the division below
    // holds even for a very short fence.
    const int spans = std::max(static_cast<int>(std::round(glm::distance(from, to) / Spacing)), 1);
    const MeshData post = Box({0.24f, 0.95f, 0.24f});
    const MeshData cap = Dome(0.21f, 5);
    Model fence;
    for (int i = 0; i <= spans; ++i) {
        const Vec3 foot = glm::mix(from, to, static_cast<float>(i) / spans);
        fence.Add(post, color, {.at = foot + Axis::Up * 0.45f}).Add(cap, Snow, {.at = foot + Axis::Up * 0.9f});
    }
    for (const float height : {0.32f, 0.68f}) {
        fence.Add(Beam(from, to, {0.1f, 0.16f}), color.Lighter(0.15f), {.at = Axis::Up * height});
    }
    return fence;
}

Model Bunting(Vec3 from, Vec3 to, float sag) {
    constexpr float Spacing = 0.75f;
    // At least two spans, because the ends carry no flag and one span would leave none. A length
    // of 5 gives 6 spans and 5 flags.
    const int count = std::max(static_cast<int>(glm::distance(from, to) / Spacing), 2);
    const MeshData flag = Extrude({{-0.28f, 0}, {0.28f, 0}, {0, -0.6f}}, 0.04f);
    // Flags are drawn along x while LookRotation points z along the string, hence the extra 90
    // degrees. Just the yaw is used, so that flags hang upright even if one end is higher.
    const Vec3 turn{0, ToEuler(LookRotation(to - from)).y + 90, 0};
    Model bunting;
    std::vector<Vec3> string;
    for (int i = 0; i <= count; ++i) {
        const float along = static_cast<float>(i) / count;
        // A parabola that is 0 at both ends and equals sag in the middle; a quarter of the way
        // along it drops 0.75 of sag.
        string.push_back(glm::mix(from, to, along) - Axis::Up * (4 * sag * along * (1 - along)));
        if (i > 0 && i < count) bunting.Add(flag, PartyColors[i % PartyColors.size()], {string.back(), turn});
    }
    return bunting.Add(Tube(string, 0.035f, 0.035f, 3), White);
}

}  // namespace brisquel::Props
