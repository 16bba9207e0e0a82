/*
 * Builds the field templates: one for each entry of CourseFields(), one for the goal and one for
 * the bonus field. BuildGround does what they share, from the component and its size to snowfall,
 * meshes and colliders; each caller then adds its own points, portals, arch or coins. Meshes and
 * colliders are made apart from each other but from the same FieldDef, so a layout should be
 * changed in the definition for both to follow.
 */
#include "content/course/course_kit.h"
#include "content/course/course_templates.h"
#include "content/course/field_models.h"
#include "content/course/item_blueprint.h"
#include "content/world/props.h"
#include "course/field.h"
#include "course/in_game_tag_name.h"
#include "course/short_cut_gimmick.h"
#include "engine/core/task.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"

namespace brisquel {

using namespace CourseKit;
using namespace Palette;
using namespace Shape;

namespace {

constexpr float ObstacleHeight = 3;
// The arch, its bunting and the banner all take their place from this, so they move together.
constexpr Vec3 BannerPosition{0, 5.6f, 3.5f};

Vec3 OnGround(Vec2 point) {
    return {point.x, 0, point.y};
}

// Takes any two opposite corners, as the size is made positive afterwards. The box is 1 thick and
// its centre lies half a unit down, which puts its top at height 0.
void AddGround(Object& root, Vec2 corner, Vec2 opposite) {
    Object& ground = root.AddChild("Ground", OnGround(corner + opposite) / 2.0f - Axis::Up / 2.0f);
    ground.SetTag(InGameTagName::Field);
    ground.Add<BoxCollider>(BoxCollider::Def{.size = WithY(glm::abs(OnGround(opposite - corner)), 1)});
}

/// Leaves the notches open, so that dropped snow falls through them.
void AddGround(Object& root, const FieldDef& def) {
    constexpr float Side = FieldWidth / 2;
    // The spine is the middle strip that no notch reaches, and it runs the full depth. A smallest
    // reach of 3.8 gives a strip from -3.8 to 3.8; without notches it stays 9 to each side and is
    // the whole ground.
    float spine = Side;
    for (const NotchDef& notch : def.notches) spine = std::min(spine, notch.reach);
    AddGround(root, {-spine, 0}, {spine, def.depth});
    if (def.notches.empty()) return;
    for (const float side : {-1.0f, 1.0f}) {
        float z = 0;
        for (const NotchDef& notch : def.notches) {
            // Fills the side from the end of the previous notch to the start of this one, which
            // works only if notches are listed from near to far. A left notch from 6.5 to 10 gives
            // a box from 0 to 6.5 and moves z on to 10. The boxes start at the middle line and
            // overlap the spine, so no seam opens between them.
            if (notch.side == side) AddGround(root, {0, std::exchange(z, notch.farZ)}, {side * Side, notch.nearZ});
        }
        // The rest of the side behind its last notch, or the whole side if it has none.
        AddGround(root, {0, z}, {side * Side, def.depth});
    }
}

void AddObstacles(Object& root, const FieldDef& def) {
    for (const ObstacleDef& obstacle : def.obstacles) {
        // The two radii make room for the round ends, so that the straight part stays
        // ObstacleHeight long. The post is centred on the ground, where it therefore has its full
        // width.
        const CapsuleCollider::Def post{obstacle.radius, ObstacleHeight + 2 * obstacle.radius, Axis::Up};
        root.AddChild("Obstacle", OnGround(obstacle.at)).Add<CapsuleCollider>(post);
    }
    for (const NotchDef& notch : def.notches) {
        const Vec3 size{FieldWidth / 2 - notch.reach, ObstacleHeight, notch.farZ - notch.nearZ};
        // Fills the bite from its reach out to the fence. A reach of 3.8 gives a width of 5.2
        // centred at 6.4, hence 3.8 to 9, and the box stands from -0.5 to 2.5.
        const Vec3 center{notch.side * (notch.reach + size.x / 2), 1, notch.nearZ + size.z / 2};
        root.AddChild("Notch", center).Add<BoxCollider>(BoxCollider::Def{.size = size});
    }
}

Object& AddSnowfall(Object& root, float depth) {
    // The turn points the emitter's +z down, which lays the y of its box along the field's depth.
    // Flakes live 5 seconds at 11 a second, so about 55 are in the air, under the limit of 60.
    Object& cloud = AddPlaced(root, "Snowfall", {.at = {0, 9, depth / 2}, .turn = {90, 0, 0}});
    cloud.Add<ParticleSystem>(
        ParticleSettings{.loops = true,
                         .playsOnEnable = true,
                         .prewarms = true,
                         .maxParticles = 60,
                         .rate = 11,
                         .shape = {.kind = ParticleShape::Box, .size = {FieldWidth + 6, depth + 10, 1}},
                         .lifetime = 5,
                         .speed = {1.5f, 2.2f},
                         .size = {0.1f, 0.2f},
                         .acceleration = {0.2f, 0, 0},
                         .sizeOverLife = {0, 1, 1, 1, 1, 0},
                         .look = ParticleLook::Ball});
    return cloud;
}

template <class Point>
Object& AddSpawnPoints(Object& root, std::string name, const std::vector<Vec2>& points) {
    Object& group = root.AddChild(std::move(name));
    for (const Vec2& point : points) group.AddChild("Point", OnGround(point)).Add<Point>();
    return group;
}

Model FinishLine() {
    const MeshData tile = Patch({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Model line;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < FieldWidth; ++column) {
            // A tile is drawn from its corner, so columns 0 to 17 cover x from -9 to 9 and the
            // three rows cover z from 0.6 to 3.6.
            line.Add(tile, (row + column) % 2 ? Navy : White, {.at = {column - FieldWidth / 2, DecalLift, row + 0.6f}});
        }
    }
    // The star lies one lift above the disc, as two flat shapes at the same height would flicker.
    return line.Add(Patch(Circle(3.4f, 24)), Gold.Lighter(0.55f), {.at = {0, DecalLift, 9}})
        .Add(Patch(Star(2.9f, 1.35f)), Gold, {.at = {0, 2 * DecalLift, 9}});
}

Model GoalArch() {
    constexpr float PostX = FieldWidth / 2;
    constexpr int Bands = 6;
    Model post;
    for (int band = 0; band < Bands; ++band) {
        // Each band is 1 high and centred half a unit up, so six of them stack from 0 to 6 and the
        // ball sits on top.
        post.Add(Cylinder(0.42f, 1, 0, 8), band % 2 ? White : Red, {.at = {0, band + 0.5f, 0}});
    }
    post.Add(Sphere(0.62f, 8), Gold, {.at = {0, Bands + 0.3f, 0}});
    // The bunting runs from 3 out to the post, so its inner end is tucked behind the banner, which
    // reaches 3.6.
    return Model()
        .AddPair(post, {.at = {PostX, 0, BannerPosition.z}})
        .AddPair(Props::Bunting(WithX(BannerPosition, 3), WithX(BannerPosition, PostX), 0.6f));
}

Model GoalBanner() {
    // The red box is smaller but thicker than the gold one, so it stands out on both faces inside
    // a gold frame 0.25 wide.
    return Model().Add(Box({7.2f, 2.5f, 0.3f}, 0.15f), Gold).Add(Box({6.7f, 2, 0.44f}, 0.15f), Red);
}

/// The banner would hide the player, who runs under it with the camera behind.
Task MakeWayForCamera(Ref<Object> banner) {
    constexpr float Distance = 11.5f;
    co_await NextFrame();  // The field has not been put in its place yet.
    // Goes on waiting while there is no main camera, and compares z only, since the course runs
    // along it.
    co_await WaitUntil([banner] {
        const Camera* camera = Camera::Main();
        return camera && camera->GetObject().Position().z > banner->Position().z - Distance;
    });
    co_await Tweens::Scale(*banner, 0, 0.25f).SetEase(Ease::InBack);
    banner->SetActive(false);
}

/// Closes the far end of a field that leads nowhere.
Model EndFence() {
    // Looks up its own definition, because a mesh builder is called without arguments.
    const FieldDef& def = BonusFieldDef();
    const Vec3 corner{FieldWidth / 2, 0, def.depth};
    return Props::Fence(WithX(corner, -corner.x), corner, def.fence);
}

}  // namespace

struct FieldBlueprint {
    // Kind is Field, Goal or BonusField here, and must have the four members that are set below.
    template <class Kind>
    static Kind& BuildGround(Object& root, const FieldDef& def) {
        auto& field = root.Add<Kind>();
        field._depth = def.depth;
        field._width = FieldWidth;
        field._isComplexShape = !def.obstacles.empty() || !def.notches.empty();
        field._snowParticle = AddSnowfall(root, def.depth);
        // Meshes are shared by name, so the definition's name has to be unique or two fields would
        // show the same ground.
        AddFlat(root, def.name + "Ground", [&] { return FieldModels::Ground(def); });
        AddStanding(
            root, def.name + "Decor", [&] { return FieldModels::Decor(def); }, Vivid);
        AddGround(root, def);
        AddObstacles(root, def);
        return field;
    }

    static void Build(Object& root, const FieldDef& def) {
        auto& field = BuildGround<Field>(root, def);
        field._speedUpSpawnPointRoot = AddSpawnPoints<ItemSpawnPoint>(root, "SpeedUpPoints", def.speedUps);
        field._gateSpawnPointRoot = AddSpawnPoints<GateSpawnPoint>(root, "GatePoints", def.gates);
        // Needle traps are built here and now, whereas speed-ups and gates only get marked points.
        field._needleTrapRoot = root.AddChild("NeedleTraps");
        for (const Vec2& point : def.needles) {
            ItemBlueprint::BuildNeedleTrap(field._needleTrapRoot->AddChild("NeedleTrap", OnGround(point)));
        }
        // Both portals stand at a fence, turned half towards the camera.
        field._entryShortCutGimmick = ShortCutBlueprint::BuildEntry(
            AddPlaced(root, "EntryPortal", {.at = {-7.7f, 0, def.depth - 5}, .turn = {0, -35, 0}}));
        field._exitShortCutGimmick =
            ShortCutBlueprint::BuildExit(AddPlaced(root, "ExitPortal", {.at = {7.7f, 0, 4.5f}, .turn = {0, 35, 0}}));
    }

    static void BuildGoal(Object& root) {
        BuildGround<Goal>(root, GoalFieldDef());
        AddFlat(root, "FinishLine", FinishLine);
        AddStanding(root, "GoalArch", GoalArch, Vivid);
        Object& banner = AddPlaced(root, "Banner", {.at = BannerPosition, .turn = {25, 0, 0}});
        AddStanding(banner, "GoalBanner", GoalBanner, Vivid);
        // The banner's red face is at -0.22, so the letters float 0.05 in front of it.
        AddText(banner, "GOAL", 1.7f, {.at = {0, 0, -0.27f}});
        banner.Run(MakeWayForCamera(banner));
    }

    static void BuildBonus(Object& root) {
        auto& field = BuildGround<BonusField>(root, BonusFieldDef());
        // Only the corner and the counts are set here; the template holds no coins.
        field._coinRoot = root.AddChild("Coins", {-6, 0, 6});
        field._horizonCoinCount = 13;
        field._verticalCoinCount = 21;
        AddStanding(root, "BonusEndFence", EndFence, Vivid);
    }
};

void RegisterFields() {
    for (const FieldDef& def : CourseFields()) {
        // The lambda keeps a reference to the definition, which stays valid because CourseFields()
        // returns a static vector that never changes.
        Templates::Register("Fields/" + def.name, [&def](Object& root) { FieldBlueprint::Build(root, def); });
    }
    Templates::Register("Fields/Goal", FieldBlueprint::BuildGoal);
    Templates::Register("Fields/Bonus", FieldBlueprint::BuildBonus);
}

}  // namespace brisquel
