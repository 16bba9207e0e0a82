/*
 * Registers templates for the gimmicks that carry a racer over a gap or up a climb, for the single
 * step of a climb, and for the tutorial arrow. The free functions draw the models, and
 * GimmickBlueprint turns them into objects and fills in the fields of the gimmick components.
 * Roads are drawn at one standard depth and squeezed to the depth of their RoadDef, while stairs
 * and slopes share one size given by the step constants. AddEnds gives both kinds their start,
 * end, barrier and flag.
 */
#include "content/course/course_kit.h"
#include "content/course/course_templates.h"
#include "content/racer/racer_size.h"
#include "content/world/props.h"
#include "course/gimmicks/road_gimmicks.h"
#include "course/gimmicks/step_gimmicks.h"
#include "course/in_game_tag_name.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace brisquel {

using namespace CourseKit;
using namespace Palette;
using namespace Shape;

namespace {

constexpr float RoadWidth = 2.5f;
constexpr float RailX = RoadWidth / 2 + 0.1f;
constexpr float RoadDepth = 12;
constexpr float StartZ = -0.8f;

constexpr int StepCount = 28;
constexpr Vec3 StepSize{RoadWidth, 0.2f, 0.45f};
// The climb ends 5.6 up and 12.6 along.
constexpr Vec3 StepsEnd{0, StepCount* StepSize.y, StepCount* StepSize.z};

// Each wall block spans four steps, 0.8 up and 1.8 along. A count that does not divide StepCount
// would put the blocks out of line with the steps.
constexpr int WallBlocks = 7;
constexpr Vec3 WallBlock{0.5f, StepsEnd.y / WallBlocks, StepsEnd.z / WallBlocks};

const Material Bright{.emissive = 0.65f};

// Level with the underside of a Road, whose box is 0.4 high around -0.1.
constexpr float LiquidLevel = -0.3f;
constexpr Color Basalt = Color::Hex(0x4A3F55);

/// The lane's coloured pad on the field, between two flags.
Model StartPad() {
    const Place pad{.at = {0, 0, -1.1f}};
    return Model()
        .Add(Box({RoadWidth + 0.2f, 0.16f, 2.6f}, 0.08f), White, pad)
        .AddPair(Cone(0.17f, 1.7f, 0.13f, 6), White, {.at = {RailX, 0, 0}})
        .AddPair(Sphere(0.3f, 8), White, {.at = {RailX, 1.85f, 0}});
}

Model StartArrows() {
    Model arrows;
    // The pad's top is at 0.08, so the arrows lie 0.015 above it and do not flicker against it.
    for (const float z : {-1.6f, -0.75f}) arrows.Add(Patch(Chevron()), White, {{0, 0.095f, z}, {}, Vec3(1.5f)});
    return arrows.AddPair(Torus(0.17f, 0.07f, 8, 4), White, {.at = {RailX, 1.52f, 0}});
}

Model Barrier() {
    return Model()
        .Add(Box({RoadWidth, 0.3f, 0.14f}, 0.06f), White, {.at = {0, -0.1f, 0}})
        .AddPair(Box({0.2f, 1, 0.2f}), Shade, {.at = {RoadWidth / 2, -0.35f, 0}});
}

/// A point on the bow that carries a bridge, from 0 at its start to 1 at its end.
Vec3 OnBow(float along) {
    constexpr float Height = 2.3f;
    // A parabola that is 0 at both ends and reaches the full 2.3 halfway. At a quarter of the way
    // it is 1.725 high.
    return {RailX, 4 * Height * along * (1 - along), along * RoadDepth};
}

/// Snow on both girders, which sets even a blue lane off against the sea.
Model SnowLines(Vec3 end, float height, float width) {
    return Model().AddPair(Beam({}, end, {width, 0.1f}), White, {.at = {RailX, height, 0}});
}

/// Cross-pieces under a road or a climb that is yet to be built.
Model Ties(Vec3 end, int count) {
    Model ties;
    for (int i = 0; i < count; ++i) {
        // Half a spacing is left free at each end: 8 ties over a depth of 12 stand at 0.75, 2.25
        // and so on to 11.25.
        ties.Add(Box({2 * RailX, 0.12f, 0.22f}), Shade, {.at = end * ((i + 0.5f) / count) - Axis::Up * 0.28f});
    }
    return ties;
}

Model BridgeFrame() {
    constexpr int Segments = 10;
    const Vec3 end{0, 0, RoadDepth};
    std::vector<Vec3> bow;
    // Ten segments need eleven points, so the last index is included. The cast keeps the division
    // from rounding down to 0.
    for (int i = 0; i <= Segments; ++i) bow.push_back(OnBow(static_cast<float>(i) / Segments));
    return Ties(end, 8)
        .AddPair(Beam({}, end, {0.4f, 0.45f}), White, {.at = {RailX, -0.1f, 0}})
        .AddPair(Tube(bow, 0.19f, 0.19f, 5), White);
}

Model BridgeHangers() {
    constexpr int Count = 6;
    Model hangers = SnowLines({0, 0, RoadDepth}, 0.14f, 0.16f);
    // The two ends are left out, because the bow has no height there for a hanger to fill.
    for (int i = 1; i < Count; ++i) {
        const Vec3 top = OnBow(static_cast<float>(i) / Count);
        hangers.AddPair(Box({0.1f, top.y, 0.1f}), White, {.at = WithY(top, top.y / 2)});
        hangers.AddPair(Dome(0.25f, 6), White, {.at = top});
    }
    return hangers;
}

Model Trough() {
    // The rim is at 0.2, which is also the height at which Water lays its snow lines.
    const Place middle{.at = {RailX, -0.25f, RoadDepth / 2}};
    return Model().AddPair(Box({0.4f, 0.9f, RoadDepth}, 0.15f), White, middle);
}

/// The surface in a trough, mottled between two colours.
Model Liquid(Color dark, Color light) {
    Model liquid;
    const MeshData ripple = Patch(Circle(0.5f, 8));
    for (int i = 0; i < 13; ++i) {
        // Sines scatter the ripples without a random source, so the pattern is the same each time.
        // They run from z 0.7 to 11.5, inside the trough's depth of 12.
        const Vec3 at{0.7f * std::sin(2.4f * i), LiquidLevel + DecalLift, 0.9f * i + 0.7f};
        liquid.Add(ripple, light, {.at = at, .scale = {0.7f + 0.3f * std::cos(1.7f * i), 1, 0.35f}});
    }
    // The top of the box is exactly at LiquidLevel, and the ripples lie DecalLift above it. The
    // sides reach the middle of the trough's walls, so no gap shows.
    return liquid.Add(Box({2 * RailX, 0.3f, RoadDepth}), dark, {.at = {0, LiquidLevel - 0.15f, RoadDepth / 2}});
}

Model Water() {
    Model water = Liquid(Color::Hex(0x22C7E8), Color::Hex(0xB8F6FF)).Add(SnowLines({0, 0, RoadDepth}, 0.2f, 0.12f));
    for (const float z : {3.0f, 6.0f, 9.0f}) {
        water.AddPair(Torus(0.22f, 0.1f, 8, 4), White, {.at = {RailX, 0.28f, z}});
    }
    return water;
}

Model Magma() {
    return Liquid(Color::Hex(0xFF5A14), Gold);
}

Model RockyMagma() {
    Model magma = Magma();
    for (int i = 1; i < 6; ++i) {
        // Sunk 0.05 below the trough's rim, so the rocks do not seem to float on it.
        const Vec3 foot{RailX, 0.15f, 2.0f * i};
        magma.AddPair(Cone(0.32f, 0.55f, 0.16f, 5), Basalt, {.at = foot});
        magma.AddPair(Cone(0.15f, 0.45f, 0, 5), Amber, {.at = foot + Axis::Up * 0.55f});
    }
    return magma;
}

/// Striped poles with a big top and a star on each.
Model CircusRing() {
    constexpr int Bands = 4;
    constexpr float BandHeight = 0.42f;
    constexpr Vec3 Top{0, Bands * BandHeight, 0};
    Model pole;
    for (int band = 0; band < Bands; ++band) {
        pole.Add(Box({0.2f, BandHeight, 0.2f}), band % 2 ? White : Red, {.at = {0, (band + 0.5f) * BandHeight, 0}});
    }
    const MeshData gore = Extrude({{-0.19f, 0}, {0.19f, 0}, {0, 0.75f}}, 0.02f);
    // Leaning 37 degrees, a gore of 0.75 reaches 0.45 inwards, which is as far out as it starts,
    // so the four tips meet above the pole.
    const Place slant{.at = Top + Vec3(0, 0, -0.45f), .turn = {37, 0, 0}};
    const Model gores = Model().AddRing(4, gore, White, slant);
    // The same four gores turned by 45 degrees fill the spaces between the white ones.
    pole.Add(gores).Add(gores.Data(), Red, {.turn = {0, 45, 0}});
    pole.Add(Patch(Star(0.3f, 0.14f)), Gold, {.at = Top + Axis::Up * 0.85f, .turn = {-60, 0, 0}});
    Model ring = Magma();
    for (const float z : {3.6f, 7.2f, 10.8f}) ring.AddPair(pole, {.at = {RailX, 0, z}});
    return ring;
}

/// A road is stretched as it grows, so its pattern runs lengthways only.
Model Road(float width, Color color, Color stripe) {
    const Vec3 middle{0, -0.1f, RoadDepth / 2};
    return Model()
        .Add(Box({width, 0.4f, RoadDepth}, 0.14f), color, {.at = middle})
        .AddPair(Box({0.14f, 0.42f, RoadDepth - 0.3f}), stripe, {.at = WithX(middle, width / 4)});
}

// RegisterGimmicks fills some of these by position, so the order of the fields matters. Both
// models must be drawn for RoadDepth, even if the depth here is another.
struct RoadDef {
    std::string name;
    /// In the lane's colour.
    Model (*frame)();
    /// In colours of its own.
    Model (*trim)();
    float width = RoadWidth;
    Color color = Snow;
    Color stripe = SnowShade;
    /// The models are squeezed or stretched to it.
    float depth = RoadDepth;
};

/// In a step's own measure. The ramp that a racer climbs runs through the middle of its tread.
Model StairStep() {
    // The tread's top is at 0.5, where a climb of 1 in 1 is at the middle of the step. The box
    // reaches down to -1.1, so the next step up has its bottom at -0.1, under this tread, and no
    // gap opens between them.
    return Model().Add(Box({1, 1.6f, 1}), White, {.at = {0, -0.3f, 0.5f}}).Paint([](const Vertex& v) {
        return v.normal.y > 0.5f ? Snow : Ice;
    });
}

Model SlopeStep() {
    // The top rises from 0.1 to 1.1, so each wedge ends where the next begins and the steps join
    // into one smooth slope. The turn points the outline's x along z.
    const MeshData wedge = Extrude({{0, 0.1f}, {1, 1.1f}, {1, -0.4f}, {0, -1.4f}}, 1);
    return Model()
        .Add(wedge, Snow, {.turn = {0, -90, 0}})
        .AddPair(wedge, Ice, {.at = {0.25f, 0.06f, 0}, .turn = {0, -90, 0}, .scale = {1, 1, 0.08f}});
}

/// A shape for each block of the stepped walls beside a stair, placed at the middle of the block's top.
Model StairWalls(const MeshData& shape, float drop) {
    Model walls;
    for (int i = 0; i < WallBlocks; ++i) {
        // Each top is 0.72 above the line of the climb at the block's middle. For the first block
        // that is 1.12 against 0.4.
        const Vec3 top = WallBlock * Vec3(0, i + 1.4f, i + 0.5f);
        walls.AddPair(shape, White, {.at = WithX(top, RailX) - Axis::Up * drop});
    }
    return walls;
}

Model StairFrame() {
    // Blocks are two rises high, so that each overlaps its neighbours and the wall stays closed.
    const Vec3 block{WallBlock.x, 2 * WallBlock.y, WallBlock.z};
    // The drop of half a block brings its upper face to the height that StairWalls works out. The
    // caps use no drop and so stand half out of it.
    return StairWalls(Box(block, 0.1f), block.y / 2).Add(Ties(StepsEnd, WallBlocks));
}

Model StairCaps() {
    return StairWalls(Box({WallBlock.x * 0.45f, 0.12f, WallBlock.z * 0.75f}), 0);
}

Model SlopeStripes() {
    constexpr int Count = 7;
    const Vec3 band = Normalized(StepsEnd) * 0.55f;
    Model stripes;
    for (int i = 0; i < Count; ++i) {
        const Vec3 at = StepsEnd * ((i + 0.5f) / Count);
        // Wider by 0.04 than the white tube of SlopeFrame, which runs along the same line, so the
        // bands show around it.
        stripes.AddPair(Tube({at, at + band}, 0.28f, 0.28f), White, {.at = {RailX, 0.5f, 0}});
    }
    return stripes;
}

/// The high, smooth walls of a slide.
Model SlopeFrame() {
    return Ties(StepsEnd, 5)
        .AddPair(Beam({}, StepsEnd, {0.24f, 0.8f}), Shade, {.at = {RailX, 0, 0}})
        .AddPair(Tube({{}, StepsEnd}, 0.24f, 0.24f), White, {.at = {RailX, 0.5f, 0}});
}

/// A ramp that is there from the start, and a landing as far as the end's trigger.
void AddRamp(Object& root) {
    constexpr float Thickness = 0.2f;
    constexpr Vec3 Landing{RoadWidth, Thickness, 1.6f};
    Object& ramp = root.AddChild("Ramp", StepsEnd / 2.0f);
    ramp.SetLocalRotation(LookRotation(StepsEnd));
    // Moved down by half its thickness, so that the upper face runs from the origin to StepsEnd.
    // The step prefab gets only a renderer here, so this collider gives the climb its surface.
    ramp.Add<BoxCollider>(BoxCollider::Def{{RoadWidth, Thickness, glm::length(StepsEnd)}, {0, -Thickness / 2, 0}});
    // The offsets put the landing's upper face level with the top of the ramp, and its near edge
    // at StepsEnd.
    Object& landing = root.AddChild("Landing", StepsEnd + Vec3(0, -Landing.y, Landing.z) / 2.0f);
    // As ground, it makes no hole in the navigation mesh of a field that begins here.
    landing.SetTag(InGameTagName::Field);
    landing.Add<BoxCollider>(BoxCollider::Def{.size = Landing});
}

void BuildTutorialArrow(Object& root) {
    AddStanding(
        root, "TutorialArrow",
        [] {
            const Outline arrow{{0, 1.2f}, {-1, 0}, {-0.42f, 0}, {-0.42f, -1.1f}, {0.42f, -1.1f}, {0.42f, 0}, {1, 0}};
            return Model()
                .Add(Extrude(arrow, 0.3f, 0.08f), Gold, {.at = {0, 0.8f, -2}, .turn = {85, 0, 0}})
                .Add(Extrude(arrow, 0.16f), Navy, {.at = {0, 0.72f, -2}, .turn = {85, 0, 0}, .scale = Vec3(1.16f)});
        },
        {.emissive = 0.6f});
}

}  // namespace

// Turns the models above into templates. RegisterRoad and RegisterSteps only store a builder for
// each name. The builder adds the component, calls AddEnds with the sizes, and then adds the parts
// that differ. White frames go into the gimmick's renderers along with the pad and the barrier,
// while trims stay out of that list and keep their own colours.
struct GimmickBlueprint {
    /// What all gimmicks have. `end` is where the next piece begins, and `marker` where the end's object stands.
    static void AddEnds(BaseGimmick& gimmick, Vec3 end, Vec3 marker) {
        Object& root = gimmick.GetObject();
        gimmick._height = end.y;
        gimmick._depth = end.z;
        gimmick._renderers.emplace_back(AddStanding(root, "StartPad", StartPad));
        AddFlat(root, "StartArrows", StartArrows, Bright);

        // A racer that has backed off the gimmick is just clear of the trigger.
        constexpr float NearFace = RacerSize::Radius - BaseGimmick::ReturnDistance + 0.03f;
        constexpr Vec3 StartSize{2.2f, 3, 1.6f};
        gimmick._startTransform = root.AddChild("Start", {0, 0, StartZ});
        // The middle is half a depth behind the near face, so StartSize.z can change without
        // moving that face. In height the trigger reaches from -0.5 to 2.5 around the start.
        AddTrigger(*gimmick._startTransform, InGameTagName::Start, StartSize, {0, 1, NearFace + StartSize.z / 2});

        gimmick._endTransform = root.AddChild("End", marker);
        // The offset undoes the marker's, so the trigger stays at the end wherever the marker
        // stands. On a road both are the same point and the offset is 0.
        AddEndTrigger(*gimmick._endTransform, end - marker);
        gimmick._endWall = root.AddChild("EndWall", end + Vec3(0, 0.8f, -0.25f));
        gimmick._renderers.emplace_back(AddFlat(*gimmick._endWall, "Barrier", Barrier));

        gimmick._adsFlag = root.AddChild("Flag", WithX(end, -RailX));
        // Hidden through the parent, so the pennant below it stays hidden too until this object is
        // switched on.
        gimmick._adsFlag->SetActive(false);
        AddStanding(*gimmick._adsFlag, "AdsFlag", [] { return Props::Pennant(Amber); });
    }

    template <class Kind>
    static void RegisterRoad(const RoadDef& def) {
        // The definition is captured by value, because the builder runs later and the RoadDef
        // passed in is a temporary.
        Templates::Register("Gimmicks/" + def.name, [def](Object& root) {
            RoadGimmick& gimmick = root.Add<Kind>();
            const Vec3 end{0, 0, def.depth};
            const auto fit = [&](const Model& model) {
                // Only the depth is scaled. ShortBridge gets 4.4 / 12, about 0.37, so its ties and
                // hangers move closer together and get thinner, but no lower.
                return Model().Add(model, {.scale = {1, 1, end.z / RoadDepth}});
            };
            AddEnds(gimmick, end, end);
            gimmick._renderers.emplace_back(AddFlat(root, def.name + "Frame", [&] { return fit(def.frame()); }));
            AddFlat(
                root, def.name + "Trim", [&] { return fit(def.trim()); }, Bright);
            const auto road = [&] { return fit(Road(def.width, def.color, def.stripe)); };
            // The road is an object of its own, apart from the frame, so that it can be stretched
            // alone.
            gimmick._roadRoot = AddFlat(root, def.name + "Road", road, Vivid).GetObject();
        });
    }

    template <class Kind>
    static void RegisterSteps(const std::string& name, Model (*frame)(), Model (*trim)(), Model (*step)()) {
        Templates::Register("Prefabs/" + name, [=](Object& root) {
            // The step models are drawn in units of one step, and this gives them their real size.
            root.SetLocalScale(StepSize);
            root.Add<MeshRenderer>(SharedMesh("Course/" + name, step), Vivid).SetCastsShadow(false);
        });
        Templates::Register("Gimmicks/" + name, [=](Object& root) {
            StepGimmick& gimmick = root.Add<Kind>();
            const Vec3 lastStep = StepsEnd - WithX(StepSize, 0);
            // The last step starts at 5.4 up and 12.15 along, so the marker is at 6.4 and 13.15,
            // and the trigger's offset from it is -0.8 and -0.55.
            AddEnds(gimmick, StepsEnd, lastStep + Vec3(0, 1, 1));
            gimmick._renderers.emplace_back(AddFlat(root, name + "Frame", frame));
            AddFlat(root, name + "Trim", trim, Bright);
            gimmick._stairCount = StepCount;
            // Left without children here. The steps come from the prefab registered above under
            // the same name.
            gimmick._stairRoot = root.AddChild("Steps");
            AddRamp(root);
        });
    }
};

void RegisterGimmicks() {
    GimmickBlueprint::RegisterRoad<BridgeGimmick>({"Bridge", BridgeFrame, BridgeHangers});
    GimmickBlueprint::RegisterRoad<BridgeGimmick>(
        {.name = "ShortBridge", .frame = BridgeFrame, .trim = BridgeHangers, .depth = 4.4f});
    // A width of 2.3 just fills the space between the trough's walls. The magma roads are 1.9 and
    // 1.1 wide, which leaves 0.2 and 0.6 of the surface open on each side.
    GimmickBlueprint::RegisterRoad<SkateWaterGimmick>({"SkateWater", Trough, Water, RoadWidth - 0.2f, Haze, White});
    GimmickBlueprint::RegisterRoad<SkateMagmaGimmick>({"SkateMagma", Trough, RockyMagma, RoadWidth - 0.6f, Haze, Ice});
    GimmickBlueprint::RegisterRoad<CircusMagmaGimmick>({"CircusMagma", Trough, CircusRing, 1.1f, Snow, Red});
    GimmickBlueprint::RegisterSteps<StairGimmick>("Stair", StairFrame, StairCaps, StairStep);
    GimmickBlueprint::RegisterSteps<SlopeGimmick>("Slope", SlopeFrame, SlopeStripes, SlopeStep);
    Templates::Register("Prefabs/ArrowTutorial", BuildTutorialArrow);
}

}  // namespace brisquel
