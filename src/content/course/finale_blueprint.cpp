/*
 * Builds what can follow the goal field: an apron with a row of cubes, the stage of the super
 * goal, and a podium with a trophy. It also registers one material for each cube colour. The
 * blueprint's functions create a gimmick component and fill its members with the child objects
 * that mark positions, so those children are the link between scenery and rules. The normal finale
 * receives a function that builds a cube rather than finished cubes. Cubes and the super goal
 * stretch their roots, and their visible parts hang below a child that undoes this.
 */
#include "content/course/finale_blueprint.h"

#include <fmt/format.h>

#include "content/course/course_kit.h"
#include "content/course/course_templates.h"
#include "content/course/island.h"
#include "content/course/spinner.h"
#include "content/world/props.h"
#include "course/goals/normal_goal_gimmick.h"
#include "course/goals/victory_stand_goal_gimmick.h"
#include "engine/ui/world_text.h"

namespace brisquel {

using namespace CourseKit;
using namespace Palette;
using namespace Shape;

namespace {

const Material Golden{.emissive = 0.3f, .gloss = 0.9f};
/// Keeps a finale's snow from flickering where it meets the goal field's.
const Place JustBelow{.at = {0, -0.02f, 0}};

constexpr Vec3 KickPoint{0, 0, 1.5f};
constexpr float ApronDepth = 8;
constexpr Vec3 CubeSize{6, 3, 4};
/// From a cube's root up to its top, on which the ball comes to rest.
constexpr float CubeTop = 0.6f;
constexpr float SuperGoalLength = 10;
constexpr float SuperGoalTop = CubeTop - 0.28f;
// The position in this list becomes the number in the material's name, so reordering it changes
// which number has which colour.
constexpr std::array CubeColors{Color::Hex(0x2FB8FF), Color::Hex(0x3DD68C), Color::Hex(0xFFC233), Color::Hex(0xFF6B7A),
                                Purple};

struct PodiumStep {
    /// The middle of its top.
    Vec3 top;
    Color color;
};
constexpr float PodiumZ = 6;
// First, second and third place, in this order: BuildVictoryStand reads them by index and prints
// index + 1 on them.
constexpr std::array<PodiumStep, 3> PodiumSteps{{{{0, 2.4f, PodiumZ}, Gold},
                                                 {{-2.9f, 1.7f, PodiumZ}, Steel.Lighter(0.2f)},
                                                 {{2.9f, 1.25f, PodiumZ}, Color::Hex(0xE8935A)}}};

/// The rules read a length from the root's scale; below the child that this returns, measures are true again.
Object& StretchRoot(Object& root, float length) {
    // A length of 4 scales the root's z by 4 and the child's by a quarter, which cancel out. Parts
    // added straight to the root would be stretched, and the length must not be 0.
    root.SetLocalScale({1, 1, length});
    return AddPlaced(root, "Unstretched", {.scale = {1, 1, 1 / length}});
}

/// About 2.3 tall.
Model Trophy() {
    // The profile climbs the outside to the rim and comes back down the inside to the axis, which
    // makes the cup hollow.
    const Outline cup{{0.55f, 0.3f}, {0.16f, 0.5f}, {0.14f, 0.95f}, {0.55f, 1.25f}, {0.78f, 1.7f},
                      {0.85f, 2.3f}, {0.72f, 2.3f}, {0.55f, 1.8f},  {0, 1.6f}};
    return Model()
        .Add(Box({1.3f, 0.34f, 1.3f}, 0.08f), Navy, {.at = {0, 0.17f, 0}})
        .Add(Lathe(cup, 14), Color::Hex(0xFFC01F))
        .AddPair(Torus(0.36f, 0.09f, 10, 5), Gold, {.at = {0.92f, 1.75f, 0}, .turn = {90, 0, 0}});
}

Model KickMark() {
    Model mark;
    for (int i = 0; i < 3; ++i) {
        // Chevrons at 1.6, 2.9 and 4.2 ahead of the kick point, with the colour going from amber
        // through a half mix to red.
        mark.Add(Patch(Chevron()), Mix(Amber, Red, i / 2.0f), {{0, DecalLift, 1.3f * i + 1.6f}, {}, {3, 1, 2}});
    }
    return mark;
}

Model Apron() {
    return Model().Add(Island::Slab(Island::Plot(10, -1, ApronDepth + 0.2f, 1.5f)), JustBelow);
}

Model ApronDecor() {
    return Model()
        .AddPair(Props::Pennant(Red), {.at = {4, 0, ApronDepth - 1}})
        .AddPair(Props::PineTree(), {.at = {4, 0, 3.5f}});
}

Model Cube() {
    // The box is 0.1 shorter than the cube's length, which leaves a thin gap between cubes in a
    // row. Its centre lies half its height below CubeTop, so the top is level with that.
    return Model()
        .Add(Box(CubeSize - Vec3(0, 0, 0.1f), 0.3f, 2), White, {.at = {0, CubeTop - CubeSize.y / 2, 0}})
        .AddPair(Box({0.5f, 0.7f, CubeSize.z - 0.5f}, 0.22f), Shade, {.at = {CubeSize.x / 2 - 0.35f, CubeTop, 0}});
}

Model SuperGoalStage() {
    const float middle = SuperGoalTop - CubeSize.y / 2;
    return Model()
        .Add(Box({10, CubeSize.y, SuperGoalLength}, 0.5f, 2), Gold, {.at = {0, middle, 0}})
        .Add(Patch(Circle(2.3f, 24)), White, {.at = {0, SuperGoalTop + DecalLift, -2.5f}})
        .Add(Patch(Star(2, 0.95f)), Red, {.at = {0, SuperGoalTop + 2 * DecalLift, -2.5f}})
        .Add(Cylinder(1.9f, 0.8f, 0.15f, 16), Red, {.at = {0, SuperGoalTop + 0.3f, 2.2f}})
        .AddPair(Props::Balloons(), {.at = {4, SuperGoalTop, -1}, .scale = Vec3(1.3f)})
        .AddPair(Props::Gifts(), {.at = {3.6f, SuperGoalTop, -3.4f}});
}

Model LightBeam() {
    constexpr float Length = 11;
    // The beam widens away from the lamp while its alpha falls from 0.55 to 0 at the far end, so
    // it fades out without a visible edge.
    return Model().Add(Lathe({{0.2f, 0}, {1.5f, Length}}, 8), White).Paint([](const Vertex& v) {
        return Gold.Lighter(0.6f).WithAlpha(0.55f * (1 - v.position.y / Length));
    });
}

void AddSearchlight(Object& parent, Vec3 position) {
    Object& light = parent.AddChild("Searchlight", position);
    light.Add<SuperGoalLight>();
    AddFlat(light, "Lamp", [] { return Model().Add(Cone(0.3f, 0.7f, 0.45f), Navy); });
    AddFlat(light, "LightBeam", LightBeam, {.isLit = false, .blend = Blend::Additive});
}

void BuildSuperGoal(Object& root) {
    Object& stage = StretchRoot(root, SuperGoalLength);
    AddFlat(stage, "SuperGoalStage", SuperGoalStage, {.emissive = 0.2f});
    // The red base is 0.8 high around 0.3, so its top is at 0.7, where the trophy stands.
    Object& plinth = AddPlaced(stage, "Plinth", {.at = {0, SuperGoalTop + 0.7f, 2.2f}, .scale = Vec3(1.7f)});
    AddStanding(plinth, "Trophy", Trophy, Golden).GetObject().Add<Spinner>(Vec3(0, 50, 0));
    for (const float x : {-3.6f, 3.6f}) AddSearchlight(stage, {x, SuperGoalTop, 3.8f});
}

Model PodiumGround() {
    const MeshData carpet = Patch({{-1.6f, -1}, {1.6f, -1}, {1.6f, PodiumZ}, {-1.6f, PodiumZ}});
    return Model()
        .Add(carpet, Red, {.at = {0, DecalLift, 0}})
        .Add(Island::Slab(Island::Plot(15, -1, 12, 3.5f)), JustBelow);
}

Model Podium() {
    Model podium;
    for (const auto& [top, color] : PodiumSteps) {
        // The blue block is sunk 0.1 into the ground and ends 0.1 below the step's top, inside the
        // coloured slab. For a top of 2.4 the block goes from -0.1 to 2.3 and the slab from 2.1 to
        // 2.4, so `top` is exactly where a racer stands.
        podium.Add(Box({2.8f, top.y, 2.8f}, 0.15f), Blue, {.at = WithY(top, top.y / 2 - 0.1f)});
        podium.Add(Box({2.9f, 0.3f, 2.9f}, 0.12f), color, {.at = WithY(top, top.y - 0.15f)});
    }
    const Vec3 poleTop{4.8f, 5.4f, PodiumZ + 3};
    return podium.AddPair(Props::Pennant(Red), {.at = WithY(poleTop, 0), .scale = {1.3f, 2, 1.3f}})
        .Add(Props::Bunting(WithX(poleTop, -poleTop.x), poleTop, 0.9f))
        .AddPair(Props::Balloons(), {.at = {5.4f, 0, PodiumZ - 1}})
        .AddPair(Props::Gifts(), {.at = {3.8f, 0, 2.2f}})
        .AddPair(Props::PineTree(), {.at = {2.2f, 0, PodiumZ + 4.4f}, .scale = Vec3(1.6f)});
}

}  // namespace

void FinaleBlueprint::AddKickPoint(KickGoalGimmick& finale) {
    finale._kickTrn = finale.GetObject().AddChild("KickPoint", KickPoint);
    AddFlat(*finale._kickTrn, "KickMark", KickMark, Vivid);
}

void FinaleBlueprint::BuildRateCube(Object& root) {
    Object& body = StretchRoot(root, CubeSize.z);
    // The component sits on the stretched root, whose scale holds the length, while mesh and text
    // go under `body` to keep their proportions.
    auto& cube = root.Add<RateCube>();
    cube._renderer = AddFlat(body, "RateCube", Cube);
    cube._rateText = AddText(body, "", 1.6f, {.at = {0, CubeTop + 0.03f, -0.9f}, .turn = {90, 0, 0}});
}

void FinaleBlueprint::BuildNormal(Object& root) {
    auto& finale = root.Add<NormalGoalGimmick>();
    AddKickPoint(finale);
    AddFlat(root, "Apron", Apron);
    AddStanding(root, "ApronDecor", ApronDecor, Vivid);
    finale._startMoveTrn = root.AddChild("RollStart", {0, 0, ApronDepth - 1.5f});
    // A cube's root is at its middle, so half a length more makes the first one start where the
    // apron's measured depth ends, at 8, and reach 12. Lowering the row by CubeTop brings the
    // cubes' tops level with the ground.
    finale._rateCubeRoot = root.AddChild("RateCubes", {0, -CubeTop, ApronDepth + CubeSize.z / 2});
    finale._rateCube = BuildRateCube;
}

void FinaleBlueprint::BuildVictoryStand(Object& root) {
    auto& stand = root.Add<VictoryStandGoalGimmick>();
    AddFlat(root, "PodiumGround", PodiumGround);
    AddStanding(root, "Podium", Podium, Vivid);
    stand._firstPosTrn = root.AddChild("First", PodiumSteps[0].top);
    stand._secondPosTrn = root.AddChild("Second", PodiumSteps[1].top);
    stand._thirdPosTrn = root.AddChild("Third", PodiumSteps[2].top);
    for (std::size_t i = 0; i < PodiumSteps.size(); ++i) {
        const Vec3 top = PodiumSteps[i].top;
        // The numeral grows with its step: 1.55 for a top of 2.4, 1.2 for 1.7. It stands 0.2 in
        // front of the coloured slab, whose face is 1.45 from the middle.
        AddText(root, std::to_string(i + 1), 0.35f + top.y / 2,
                {.at = {top.x, top.y / 2, top.z - 1.65f}, .turn = {15, 0, 0}});
    }
    // Hangs on the first place's marker, which therefore has to be set before this, and so stands
    // on the highest step.
    stand._trophyRoot = AddStanding(*stand._firstPosTrn, "Trophy", Trophy, Golden).GetObject();
    stand._trophyRoot->Add<Spinner>(Vec3(0, 50, 0));
}

void RegisterFinales() {
    for (std::size_t i = 0; i < CubeColors.size(); ++i) {
        Resources<Material>::Register(fmt::format("Materials/RateCube/RateCube{}", i),
                                      {.tint = CubeColors[i], .emissive = 0.3f});
    }
    Templates::Register("Prefabs/SuperGoal", BuildSuperGoal);
    Templates::Register("GoalGimmicks/Normal", FinaleBlueprint::BuildNormal);
    Templates::Register("GoalGimmicks/VictoryStand", FinaleBlueprint::BuildVictoryStand);
}

}  // namespace brisquel
