/*
 * Holds the layout of every field as plain data: size, colours, rim props, obstacles, notches and
 * the spots for items. Each layout has a function of its own, except that the first three share
 * Open(). The three public functions build their data on first use and return the same static
 * objects from then on, so other code can keep references to them. Positions are set by hand and
 * not checked here, so moving an obstacle or notch means comparing it with the points around it
 * and with LaneRunUp.
 */
#include "content/course/field_defs.h"

#include "content/course/course_kit.h"
#include "content/world/props.h"

namespace brisquel {

using namespace Palette;
using namespace Props;

namespace {

// Serves as the collider's radius in Ponds() too, so water and obstacle change size together.
constexpr float PondRadius = 2.1f;
constexpr Color Mint = Color::Hex(0x5FDCC8);
constexpr Color Lilac = Color::Hex(0xB9A0FF);

/// Open water inside a bank of snow, with floes on it.
Model Pond() {
    using namespace Shape;
    Model water;
    // The colour goes by distance from the middle, from deep blue to a light rim. Paint has to
    // come before the bank and floes are added, or it would recolour them as well.
    water.Add(Lathe({{PondRadius - 0.2f, 0.04f}, {0, 0.05f}}, 18), White).Paint([](const Vertex& v) {
        return Mix(Blue, Color::Hex(0x5FD0FF), glm::length(v.position) / PondRadius);
    });
    return water.Add(Torus(PondRadius - 0.2f, 0.3f, 18, 6), Haze)
        .Add(Cylinder(0.55f, 0.2f, 0.06f, 6), White, {.at = {-0.6f, 0.1f, 0.5f}})
        .Add(Cylinder(0.32f, 0.2f, 0.06f, 5), White, {.at = {0.1f, 0.1f, -0.9f}})
        .Add(Torus(0.32f, 0.13f, 10, 5), Red, {.at = {0.8f, 0.12f, 0.2f}});
}

// A Prop is a bare function pointer without arguments, so the colour has to be fixed in a function
// of its own.
Model RedPennant() {
    return Pennant(Red);
}

/// With the places that suit a field without obstacles.
FieldDef Open(std::string name, Color fence, Color accent, std::vector<Prop> rim) {
    // The depth stays at the default of 18, and all the points must fit within that.
    return {.name = std::move(name),
            .fence = fence,
            .accent = accent,
            .rim = std::move(rim),
            .speedUps = {{-5.3f, 6.5f}, {5.5f, 13}},
            .gates = {{-1.5f, 6.5f}, {1.8f, 12.5f}, {5.5f, 9}},
            .needles = {{-2.3f, 11.5f}, {2.6f, 6}}};
}

FieldDef Village() {
    return {.name = "Field4",
            .depth = 20,
            .fence = DarkWood,
            .accent = Color::Hex(0xFFC070),
            .rim = {Cabin, LampPost, PineTree, Cabin, Gifts, PineTree, LampPost},
            .obstacles = {{Snowman, {-3.8f, 15}, 0.9f, 1.25f}, {Snowman, {3.8f, 12.5f}, 0.9f, 1.25f}},
            .speedUps = {{-6.5f, 5}, {0.8f, 15}},
            .gates = {{-0.3f, 7}, {5.8f, 9.5f}, {4, 16}},
            .needles = {{-2.3f, 13}, {3.6f, 6}}};
}

FieldDef CrystalGrove() {
    // The crystals leave ways through: the left and middle ones are about 4.06 apart, which is
    // 2.06 clear after both radii, and the middle and right ones leave about 3.3.
    return {.name = "Field5",
            .depth = 22,
            .fence = Ice,
            .accent = Lilac,
            .rim = {Crystals, Boulder, Crystals, Drift, Crystals, PineTree},
            .obstacles = {{Crystals, {-4.2f, 12.5f}, 1, 1.25f},
                          {Crystals, {4.2f, 14}, 1, 1.25f},
                          {Crystals, {-1, 15}, 1, 1.25f}},
            .speedUps = {{-4.5f, 5}, {5.5f, 17}},
            .gates = {{-0.8f, 5}, {0.3f, 9}, {1, 12}},
            .needles = {{2.4f, 16.5f}, {3.6f, 6.5f}}};
}

FieldDef Ponds() {
    // The ponds' centres are 7.2 apart, so the way between them is 3 wide. Their near edges lie at
    // 11.9, beyond LaneRunUp.
    return {.name = "Field6",
            .depth = 22,
            .rim = {PineTree, Igloo, Boulder, PineTree, Drift, RedPennant},
            .obstacles = {{Pond, {-3, 14}, PondRadius}, {Pond, {4.2f, 14}, PondRadius}},
            .speedUps = {{1.2f, 17}, {6.5f, 17.5f}},
            .gates = {{0.5f, 8}, {5.3f, 9.5f}, {-2, 10.5f}},
            .needles = {{-1.8f, 17.5f}, {3.8f, 5.8f}}};
}

FieldDef Hourglass() {
    // Two facing notches with a reach of 3.8 narrow the ground to 7.6 between z 9 and 14.
    return {.name = "Field7",
            .depth = 24,
            .fence = Red,
            .rim = {PineTree, Snowman, PineTree, RedPennant, Boulder},
            .notches = {{-1, 3.8f, 9, 14}, {1, 3.8f, 9, 14}},
            .speedUps = {{-5.5f, 5}, {5.8f, 18.5f}},
            .gates = {{0, 10}, {3.8f, 6.5f}, {-2.5f, 18}},
            .needles = {{-1.8f, 6}, {2.3f, 17}}};
}

FieldDef Zigzag() {
    // The notches take turns: the left one closes everything beyond 1.5 left of the middle from
    // 6.5 to 10, the right one does the same from 15.5 to 19. That leaves 5.5 of full width in
    // between for crossing over.
    return {.name = "Field8",
            .depth = 26,
            .accent = Mint,
            .rim = {PineTree, Tent, PineTree, Crystals, Boulder, PineTree},
            .notches = {{-1, 1.5f, 6.5f, 10}, {1, 1.5f, 15.5f, 19}},
            .speedUps = {{-5.5f, 13}, {5.8f, 12.5f}},
            .gates = {{1.2f, 8}, {-1.2f, 17.5f}, {0.5f, 12.5f}},
            .needles = {{5.2f, 8.5f}, {-3.6f, 15}}};
}

}  // namespace

const std::vector<FieldDef>& CourseFields() {
    static const std::vector fields{
        Open("Field1", Wood, Ice, {PineTree, PineTree, Boulder, PineTree, Snowman, PineTree, Drift}),
        Open("Field2", Pink, Pink, {CandyCane, RoundTree, Gifts, Lollipop, RoundTree}),
        Open("Field3", Blue, Mint, {Igloo, PineTree, RedPennant, Tent, PineTree, Boulder}),
        Village(),
        CrystalGrove(),
        Ponds(),
        Hourglass(),
        Zigzag()};
    return fields;
}

const FieldDef& GoalFieldDef() {
    // A crest would lie around z 7, in the middle of the depth, and run into the disc that the
    // goal template lays at z 9.
    static const FieldDef goal{
        .name = "Goal", .depth = 14, .fence = Gold, .hasCrest = false, .rim = {Balloons, PineTree, Gifts}};
    return goal;
}

const FieldDef& BonusFieldDef() {
    static const FieldDef bonus{.name = "Bonus",
                                .depth = 30,
                                .fence = Gold,
                                .accent = Lilac,
                                .hasCrest = false,
                                .rim = {Gifts, Balloons, RoundTree, CandyCane, Crystals}};
    return bonus;
}

}  // namespace brisquel
