/*
 * Models seven balls out of spheres, domes, cones and rings, and lists them with their names and
 * materials. Shapes with an axis are built around y and then laid on their side, so that they roll
 * about x. Gored makes the striped balls from one slice of a sphere, and AllOver spreads lumps and
 * spikes over the others. Balls builds the list once, and SnowballMesh takes the first entry.
 */
#include "content/figure/balls.h"

#include "engine/core/random.h"

namespace brisquel {
namespace {

using namespace Palette;
using namespace Shape;

const Place OnItsSide{.turn = {0, 0, 90}};

/// Places spread evenly over a sphere, each with +y pointing outward.
std::vector<Place> AllOver(int count, float radius, Vec3 scale = Vec3(1)) {
    constexpr float GoldenAngle = 137.508f;
    std::vector<Place> places;
    for (int i = 0; i < count; ++i) {
        // Equal steps in height give each place an equal share of the surface. With 13 places the
        // tilts run from 22.6 degrees through 90 to 157.4, so none sits on a pole.
        const Vec3 turn(glm::degrees(std::acos(1 - (2.0f * i + 1) / count)), GoldenAngle * i, 0);
        places.push_back({Euler(turn) * Axis::Up * radius, turn, scale});
    }
    return places;
}

/// A sphere of gores in the given colours, with its poles on the axis that it rolls about.
Model Gored(const std::vector<Color>& gores, int sidesEach) {
    const int sides = static_cast<int>(gores.size()) * sidesEach;
    const MeshData sphere = Lathe(Arc(0.5f, -90, 90, 12), sides);
    MeshData gore{sphere.vertices};
    // Keeps one column of vertices more than the gore has sides. Neighbouring gores then have
    // their own copies of the shared edge, and the colour changes sharply there.
    std::erase_if(gore.vertices, [&, i = 0](const Vertex&) mutable { return i++ % sides > sidesEach; });
    for (std::size_t corner = 0; corner < sphere.indices.size(); corner += 3) {
        const std::span triangle(&sphere.indices[corner], 3);
        if (std::ranges::any_of(triangle, [&](int index) { return index % sides > sidesEach; })) continue;
        // Renumbers for the narrower rows. With 24 sides and gores of 4, vertex 50 is row 2,
        // column 2, and becomes 2 * 5 + 2 = 12.
        for (const int index : triangle) gore.indices.push_back(index / sides * (sidesEach + 1) + index % sides);
    }
    Model ball;
    for (std::size_t i = 0; i < gores.size(); ++i)
        ball.Add(gore, gores[i], {.turn = {0, 360.0f * i / gores.size(), 0}});
    return Model().Add(ball, OnItsSide);
}

// Blue patches and lumps show it rolling, and set it off against the ground.
Model Snowball() {
    Model ball;
    ball.Add(Sphere(0.5f, 22), White).Paint([](const Vertex& vertex) {
        const Vec3 wave = glm::sin(vertex.position * 11.0f + 1.0f);
        // The product of the waves lies between -1 and 1, so the mix is at most 0.8 and the ball
        // never turns fully to Ice.
        return Mix(White, Ice, Clamp01(0.2f + wave.x * wave.y * wave.z * 0.6f));
    });
    // The lumps start inside the ball at 0.465 and are 0.06 high, so they stand out by about
    // 0.025.
    for (const Place& place : AllOver(13, 0.465f, {1, 0.6f, 1})) ball.Add(Dome(0.1f, 7), Mix(White, Ice, 0.5f), place);
    return ball;
}

Model BeachBall() {
    return Gored({Red, White, Blue, White, Gold, White}, 4)
        .AddPair(Dome(0.12f), White, {{0.48f, 0, 0}, {0, 0, -90}, {1, 0.3f, 1}});
}

Model Spike() {
    Model ball;
    ball.Add(Sphere(0.42f, 18), Color::Hex(0x4A5578));
    // The spikes are rooted at 0.39, inside the ball of 0.42, and their tips reach 0.59.
    for (const Place& place : AllOver(20, 0.39f)) ball.Add(Cone(0.1f, 0.2f, 0, 7), Steel, place);
    return ball;
}

Model Melon() {
    std::vector<Color> stripes;
    for (int i = 0; i < 7; ++i) stripes.insert(stripes.end(), {Color::Hex(0x7EDB55), Color::Hex(0x1E8F47)});
    // Gored has already laid the ball on its side, so the stalk is placed along x, starting just
    // under the skin.
    return Gored(stripes, 2).Add(Tube({{0.48f, 0, 0}, {0.58f, 0.02f, 0}, {0.62f, 0.1f, 0}}, 0.035f, 0.025f), DarkWood);
}

Model Donut() {
    Model donut;
    donut.Add(Torus(0.3f, 0.2f, 20, 10), Color::Hex(0xE8AE68));
    // A fixed seed makes the sprinkles lie the same way each time.
    RandomStream random(3);
    for (const float side : {-1.0f, 1.0f}) {
        // The icing reaches 0.05 + 0.175 = 0.225 on each side, just over the dough's 0.2, and
        // leaves the dough bare around the outside.
        donut.Add(Torus(0.3f, 0.175f, 20, 8), Pink, {.at = {0, side * 0.05f, 0}});
        for (int i = 0; i < 12; ++i) {
            const Vec3 at = Euler({0, 30.0f * i, 0}) * Vec3(0, side * 0.215f, i % 2 ? 0.35f : 0.26f);
            donut.Add(Box({0.1f, 0.03f, 0.03f}), std::array{White, Gold, Sky}[i % 3],
                      {at, {0, random.Range(0.0f, 180.0f), 0}});
        }
    }
    return Model().Add(donut, OnItsSide);
}

Model Tire() {
    Model tire;
    // The narrower a cylinder is, the longer it is, so the rim and the hub stick out from the
    // rubber on both sides.
    tire.Add(Cylinder(0.47f, 0.56f, 0.1f, 20), Ink.Lighter(0.1f)).Add(Cylinder(0.27f, 0.58f, 0.03f, 14), Gold);
    tire.Add(Cylinder(0.09f, 0.66f, 0.02f, 6), Steel)
        .AddRing(5, Cylinder(0.04f, 0.6f, 0, 6), Ink, {.at = {0, 0, 0.18f}});
    for (const float side : {-1.0f, 1.0f}) {
        // The sign moves a row of treads to one side and also sets its slant, so the two rows form
        // a V.
        tire.AddRing(12, Box({0.12f, 0.25f, 0.08f}), Ink.Lighter(0.2f),
                     {.at = {side * 0.04f, side * 0.11f, 0.46f}, .turn = {0, 0, side * 22}});
    }
    return Model().Add(tire, OnItsSide);
}

Model Meteor() {
    Model meteor;
    meteor.Add(Sphere(0.46f, 16), White).Paint([](const Vertex& vertex) {
        return Mix(Orange, Gold, Clamp01(std::sin(vertex.position.x * 14)));
    });
    // The crust starts at 0.385 and reaches about 0.52, and the glowing bands show between its
    // plates.
    for (const Place& place : AllOver(16, 0.385f, {1, 0.7f, 1}))
        meteor.Add(Dome(0.19f, 6), Color::Hex(0x5A3040), place);
    return meteor;
}

}  // namespace

const std::vector<Ball>& Balls() {
    // Made on the first call and kept, so the reference stays valid. The snowball has to remain
    // first for SnowballMesh.
    static const std::vector<Ball> balls{
        {"SnowBall", Snowball},
        {"BeachBall", BeachBall, {.gloss = 0.7f}},
        {"Spike", Spike, {.gloss = 0.6f}},
        {"Melon", Melon, {.gloss = 0.5f}},
        {"Donut", Donut, {.gloss = 0.3f}},
        {"Tire", Tire, {.gloss = 0.2f}},
        {"Meteor", Meteor, {.emissive = 0.5f}},
    };
    return balls;
}

MeshPtr SnowballMesh() {
    return Balls().front().GetMesh();
}

}  // namespace brisquel
