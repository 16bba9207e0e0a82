/*
 * Builds the five stone gardens as lists of tinted, scaled pieces, and the round bed beneath them.
 * One Mason is passed through the garden functions in turn: its helpers place pieces through Set,
 * which returns the top of a piece as the foot for the next. Finish then sorts the pieces, hands
 * them over and leaves the Mason empty for the next garden, while its unit meshes are used again.
 * Gardens() does this once and keeps the result.
 */
#include "content/course/gardens.h"

#include <algorithm>

#include "content/world/props.h"

namespace brisquel {

using namespace Palette;
using namespace Shape;

namespace {

// Set adds this to each piece, so the garden functions can count heights from the bed's surface.
// GardenBed has to keep its top at the same height.
constexpr float BedHeight = 0.3f;
constexpr Color Stone = Color::Hex(0xC8CCE0);
constexpr Color Sandstone = Color::Hex(0xF2C58C);
constexpr Color Glow = Color::Hex(0xFFE680);

/// White, 1 across and 1 high, and standing on its origin.
MeshPtr UnitMesh(const MeshData& shape, float lift = 0.5f) {
    return Model().Add(shape, White, {.at = Axis::Up * lift}).Build();
}

/// Stacks pieces on a garden's bed. Each call takes the foot of a piece, and gives its top.
class Mason {
public:
    Vec3 Pebble(Vec3 foot, Vec3 size, Color color) { return Set(_pebble, foot, size, color); }
    Vec3 Block(Vec3 foot, Vec3 size, Color color) { return Set(_block, foot, size, color); }
    Vec3 Drum(Vec3 foot, float width, float height, Color color) {
        return Set(_drum, foot, {width, height, width}, color);
    }
    Vec3 Spire(Vec3 foot, float width, float height, Color color) {
        return Set(_spire, foot, {width, height, width}, color);
    }
    Vec3 Roof(Vec3 foot, float width, float height, Color color) {
        return Set(_roof, foot, {width, height, width}, color);
    }
    // Pines and flags have colours of their own, so the tint is white.
    void Pine(Vec3 foot, float scale) { Set(_pine, foot, Vec3(scale), White); }
    void Flag(Vec3 foot) { Set(_flag, foot, Vec3(0.55f), White); }

    /// Pebbles that get smaller upwards.
    void Cairn(Vec3 foot, float width, int count) {
        constexpr std::array Colors{Rock, Stone, Color::Hex(0x7FA8D9), Sandstone};
        for (int i = 0; i < count; ++i, width *= 0.8f) {
            // Adding the count shifts the first colour, so cairns of different heights start
            // differently: a count of 6 starts at index 2, a count of 5 at index 1.
            const Vec3 top = Pebble(foot, {width, width * 0.55f, width * 0.9f}, Colors[(i + count) % Colors.size()]);
            // Each pebble leans to the other side from the last and sinks a little into it, so
            // that the rounded shapes touch. At a width of 3.6 the top is at 1.98 and the next
            // foot at 1.8.
            foot = top + Vec3(i % 2 ? 0.08f : -0.08f, -0.05f, 0) * width;
        }
    }

    void Lantern(Vec3 foot, float size) {
        foot = Drum(foot, 0.6f * size, 1.1f * size, Stone);
        foot = Block(foot, Vec3(1.2f, 0.25f, 1.2f) * size, Rock);
        foot = Block(foot, Vec3(0.8f, 0.7f, 0.8f) * size, Glow);
        foot = Roof(foot, 1.7f * size, 0.6f * size, Red);
        // The knob is sunk into the roof's tip. The whole lantern is 2.9 times its size in height:
        // 2.65 up to the roof's top, less 0.1, plus 0.35.
        Pebble(foot - Axis::Up * (0.1f * size), Vec3(0.35f * size), Gold);
    }

    /// Two piers, and wedges that bridge them in a half circle.
    void Arch(Vec3 foot, float radius, int pierBlocks) {
        constexpr int Wedges = 5;
        const float thickness = radius * 0.5f;
        Vec3 spring;
        for (const float side : {-radius, radius}) {
            // After the loop this holds the top of the right-hand pier, and the half circle takes
            // its height from there.
            spring = foot + Axis::Right * side;
            for (int i = 0; i < pierBlocks; ++i)
                spring = Block(spring, {thickness, 1.2f, thickness}, i % 2 ? Stone : Rock);
        }
        for (int i = 0; i < Wedges; ++i) {
            // The five wedges take 36 degrees each, with their middles at -72, -36, 0, 36 and 72.
            const Vec3 turn{0, 0, 180 * (i + 0.5f) / Wedges - 90};
            // A block stands on its origin, so it starts half a thickness inside the radius and
            // ends half a thickness outside, in line with the piers.
            const Vec3 at = WithX(spring, foot.x) + Euler(turn) * Axis::Up * (radius - thickness / 2);
            Set(_block, at, {radius * 0.74f, thickness, thickness}, i == Wedges / 2 ? Gold : Stone);
            // Set knows nothing of turns, so the turn is written to the piece it has just added.
            // No other piece may be added in between.
            _pieces.back().place.turn = turn;
        }
    }

    Vec3 Tower(Vec3 foot, float width, int storeys, Color roof) {
        for (int i = 0; i < storeys; ++i) foot = Drum(foot, width, 1.3f, i % 2 ? Haze : Stone);
        return Spire(foot, width * 1.3f, width * 1.2f, roof);
    }

    GardenDef Finish(std::string name, Color ground) {
        // Sorted by the height of the foot, not of the top. Pieces at the same height keep the
        // order in which they were built.
        std::ranges::stable_sort(_pieces, std::greater(), [](const GardenPiece& piece) { return piece.place.at.y; });
        return {std::move(name), ground, std::exchange(_pieces, {})};
    }

private:
    Vec3 Set(const MeshPtr& mesh, Vec3 foot, Vec3 size, Color color) {
        _pieces.push_back({mesh, color, {.at = foot + Axis::Up * BedHeight, .scale = size}});
        // The bed's height is left out of the result, or it would be added again for the next
        // piece. A block 0.5 high on foot 0 is placed at 0.3 and returns 0.5, and the next one is
        // placed at 0.8.
        return foot + Axis::Up * size.y;
    }

    MeshPtr _pebble = UnitMesh(Sphere(0.5f, 12));
    MeshPtr _block = UnitMesh(Box(Vec3(1), 0.08f));
    MeshPtr _drum = UnitMesh(Cylinder(0.5f, 1, 0.06f));
    // A cone already stands on its base, so it needs no lift.
    MeshPtr _spire = UnitMesh(Cone(0.5f, 1, 0, 12), 0);
    // Four sides make a pyramid with its corners 0.7 from the axis, which is close to half the
    // diagonal of a unit square. The turn of 45 degrees brings its sides in line with the blocks.
    MeshPtr _roof = Model()
                        .Add(Lathe({{0, 0}, {0.7f, 0}, {0.72f, 0.2f}, {0.4f, 0.5f}, {0.2f, 1}, {0, 1}}, 4), White,
                             {.turn = {0, 45, 0}})
                        .Build();
    MeshPtr _pine = Props::PineTree().Build();
    MeshPtr _flag = Props::Pennant(Gold).Build();
    std::vector<GardenPiece> _pieces;
};

GardenDef PebbleYard(Mason& mason) {
    mason.Cairn({0, 0, 0.8f}, 3.6f, 6);
    mason.Cairn({-3.3f, 0, -0.4f}, 2.3f, 5);
    mason.Cairn({3.2f, 0, -0.2f}, 2.5f, 4);
    mason.Cairn({-1.6f, 0, -3}, 1.4f, 3);
    mason.Cairn({1.7f, 0, -3}, 1.3f, 3);
    for (const float side : {-1.0f, 1.0f}) mason.Pine({2.8f * side, 0, 3}, 1.5f);
    return mason.Finish("Garden1", Color::Hex(0xBFE3FA));
}

GardenDef LanternCourt(Mason& mason) {
    mason.Lantern(mason.Drum({0, 0, 0.8f}, 3.2f, 0.5f, Rock), 2.2f);
    for (const float side : {-1.0f, 1.0f}) {
        mason.Lantern({2.7f * side, 0, -2.6f}, 0.9f);
        mason.Lantern({3.6f * side, 0, 1.2f}, 1.2f);
        mason.Pine({2.2f * side, 0, 3.7f}, 1.2f);
    }
    return mason.Finish("Garden2", Color::Hex(0xFFE7A8));
}

GardenDef ArchGrove(Mason& mason) {
    mason.Arch({0, 0, 1.5f}, 2.6f, 3);
    mason.Arch({0, 0, -2.4f}, 1.5f, 1);
    mason.Cairn({0, 0, 1.5f}, 1.7f, 3);
    for (const float side : {-1.0f, 1.0f}) {
        mason.Pine({4.2f * side, 0, 0}, 1.5f);
        mason.Pine({1.8f * side, 0, 3.9f}, 1.8f);
        mason.Pebble({3.1f * side, 0, -2.8f}, {1.4f, 1.1f, 1.4f}, Green);
    }
    return mason.Finish("Garden3", Color::Hex(0x9BE8B4));
}

GardenDef TowerTerrace(Mason& mason) {
    Vec3 foot = mason.Block({0, 0, 0.6f}, {5, 0.6f, 5}, Rock);
    // Widths of 3.2, 2.6, 2 and 1.4 give four tiers. Each rises by 1.75, as the next foot is sunk
    // 0.35 into the roof to cover its narrow top.
    for (float width = 3.2f; width > 1; width -= 0.6f) {
        foot = mason.Block(foot, {width, 1.3f, width}, Sandstone.Lighter(0.4f));
        foot = mason.Roof(foot, width + 1.5f, 0.8f, Orange) - Axis::Up * 0.35f;
    }
    mason.Spire(foot, 0.5f, 1.7f, Gold);
    for (const float side : {-1.0f, 1.0f}) {
        mason.Lantern({2.4f * side, 0, -3.2f}, 0.75f);
        mason.Tower({4 * side, 0, 0.4f}, 1.2f, 2, Orange);
    }
    mason.Block({0, 0, -2.4f}, {2, 0.3f, 1}, Stone);
    return mason.Finish("Garden4", Color::Hex(0xFFD3B8));
}

GardenDef CastlePeak(Mason& mason) {
    const Vec3 keep = mason.Block({0, 0, 1}, {3.8f, 2.8f, 3.4f}, Stone);
    mason.Flag(mason.Tower(keep, 2.2f, 2, Purple) - Axis::Up * 0.3f);
    mason.Arch({0, 0, -2.6f}, 1, 1);
    for (const float side : {-1.0f, 1.0f}) {
        mason.Tower({3.1f * side, 0, -2.4f}, 1.5f, 2, Pink);
        mason.Tower({3.1f * side, 0, 2.4f}, 1.6f, 3, Purple);
        mason.Block({3.1f * side, 0, 0}, {0.7f, 1.7f, 3.6f}, Rock);
        mason.Block({1.85f * side, 0, -2.5f}, {1.3f, 1.5f, 0.6f}, Rock);
        // A lit window, half sunk in the keep: the front wall is at z -0.7 and the window reaches
        // from -0.78 to -0.66.
        mason.Block({0.9f * side, 1.4f, -0.72f}, {0.55f, 0.9f, 0.12f}, Glow);
    }
    return mason.Finish("Garden5", Color::Hex(0xD9C6FF));
}

}  // namespace

const std::vector<GardenDef>& Gardens() {
    static const auto gardens = [] {
        Mason mason;
        // The order here is the order that callers index by.
        return std::vector{PebbleYard(mason), LanternCourt(mason), ArchGrove(mason), TowerTerrace(mason),
                           CastlePeak(mason)};
    }();
    return gardens;
}

Model GardenBed(const GardenDef& def) {
    constexpr float Radius = 5.4f;
    Model bed;
    // Twice the height around the origin puts the top at BedHeight and the other half below the
    // ground.
    bed.Add(Cylinder(Radius, 2 * BedHeight, 0.1f, 28), def.ground);
    for (const float furrow : {2.6f, 3.5f, 4.4f}) {
        bed.Add(Torus(furrow, 0.07f, 28, 3), def.ground.Darker(0.12f), {.at = Axis::Up * BedHeight});
    }
    // The edge is about 33.9 long, so 26 stones of 1.2 leave gaps of about 0.1.
    return bed.AddRing(26, Box({1.2f, 0.55f, 0.5f}, 0.16f), Stone, {.at = {0, 0.22f, Radius}});
}

}  // namespace brisquel
