/*
 * Fills empty objects with the colliders, components and models of buttons, traps, coins, snow
 * pieces, portals and gates. A builder adds the game component first, then creates child objects
 * and stores them in the component's fields. AddButton makes what the two buttons have in common,
 * and its callers add their own symbol afterwards. A portal entry is an exit with a button in
 * front of it. RegisterItems hands five of the builders to Templates under their names, while the
 * trap and the portals are built by direct calls.
 */
#include "content/course/item_blueprint.h"

#include "content/course/course_kit.h"
#include "content/course/course_templates.h"
#include "content/course/spinner.h"
#include "course/gate_item.h"
#include "course/in_game_tag_name.h"
#include "course/items/button_item.h"
#include "course/items/needle_trap.h"
#include "course/items/short_cut_item.h"
#include "course/items/snow_ball_piece.h"
#include "course/short_cut_gimmick.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "engine/ui/world_text.h"

namespace brisquel {

using namespace CourseKit;
using namespace Palette;
using namespace Shape;

namespace {

const Material Polished{.emissive = 0.3f, .gloss = 0.6f};
/// Leans a sign back to face the playing camera.
constexpr Vec3 TowardsCamera{40, 0, 0};
// The frame and the swirl both use this centre and radius, so the disc fills the ring. The middle
// line of the ring comes down to 1.55 - 1.35 = 0.2 above the ground.
constexpr Vec3 PortalCenter{0, 1.55f, 0};
constexpr float PortalRadius = 1.35f;
// The trigger, the pane and the frame are all measured from this, so a change here keeps them in
// line.
constexpr Vec2 GateSize{2.9f, 2.6f};

// The collider sits on the root, while the models go on children. A child can therefore spin or
// tilt without moving the trigger.
void AddRoundTrigger(Object& object, std::string_view tag, float radius, float height) {
    object.SetTag(tag);
    object.Add<SphereCollider>(SphereCollider::Def{.radius = radius, .center = Axis::Up * height, .isTrigger = true});
}

Model NeedleBed() {
    const MeshData needle = Cone(0.2f, 0.75f, 0, 5);
    Model bed;
    bed.Add(Cylinder(1.25f, 0.2f, 0.06f, 16), Ink.Lighter(0.12f), {.at = {0, 0.06f, 0}});
    for (int stripe = 0; stripe < 12; ++stripe) {
        // Stripe n runs from 30n to 30(n + 1) degrees, so neighbours share an end and the twelfth
        // closes the rim at 360.
        const auto corner = [stripe](int end) { return Euler({0, 30 * (stripe + end), 0}) * Vec3(0, 0.12f, 1.25f); };
        bed.Add(Beam(corner(0), corner(1), {0.22f, 0.2f}), stripe % 2 ? Gold : Red);
    }
    return bed.Add(needle, Steel.Lighter(0.4f), {.at = {0, 0.15f, 0}, .scale = Vec3(1.3f)})
        .AddRing(8, needle, Steel.Lighter(0.4f), {.at = {0, 0.15f, 0.72f}, .turn = {12, 0, 0}});
}

// The layers are 0.14, 0.2 and 0.26 thick about the same centre, so each smaller one stands out
// from the larger one on both sides.
Model VideoBadge() {
    return Model()
        .Add(Box({1.15f, 0.9f, 0.14f}, 0.07f), Navy)
        .Add(Box({1, 0.75f, 0.2f}, 0.07f), Amber)
        .Add(Extrude({{-0.16f, -0.24f}, {0.26f, 0}, {-0.16f, 0.24f}}, 0.26f), White);
}

Model Bolt() {
    const Outline bolt{{0.3f, 0.8f}, {-0.5f, -0.12f}, {-0.05f, -0.12f}, {-0.3f, -0.8f}, {0.5f, 0.2f}, {0.05f, 0.2f}};
    return Model().Add(Extrude(bolt, 0.3f, 0.04f), Gold, {.at = {0, 1.4f, 0}, .turn = {20, 0, 0}, .scale = Vec3(1.3f)});
}

Model PortalFrame() {
    // The torus lies flat until it is turned by 90 degrees. The star's centre ends up at 1.55 +
    // 1.35 + 0.1 = 3 above the ground.
    return Model()
        .Add(Torus(PortalRadius, 0.22f, 18, 6), Purple, {.at = PortalCenter, .turn = {90, 0, 0}})
        .AddPair(Box({0.8f, 0.7f, 0.8f}, 0.15f), Purple.Darker(0.3f), {.at = {0.95f, 0.3f, 0}})
        .Add(Extrude(Star(0.42f, 0.2f), 0.55f, 0.05f), Gold, {.at = PortalCenter + Axis::Up * (PortalRadius + 0.1f)});
}

Model PortalSwirl() {
    Model swirl;
    // A flat disc, 0.08 thick in the middle and sharp at the rim. The colour depends on the
    // distance from the centre, from pale blue at 0 to violet at PortalRadius.
    swirl.Add(Lathe({{0, -0.04f}, {PortalRadius, 0}, {0, 0.04f}}, 16), White).Paint([](const Vertex& v) {
        return Mix(Color::Hex(0x8FF0FF), Color::Hex(0x4B2BC8), glm::length(v.position) / PortalRadius);
    });
    std::vector<Vec3> arm;
    // The arm winds outwards from 0.2 at 28 degrees to 1.2 at 168 degrees, which stays inside the
    // radius of 1.35.
    for (int i = 1; i <= 6; ++i) arm.push_back(Euler({0, 28 * i, 0}) * Vec3(0, 0, 0.2f * i));
    return swirl.AddRing(3, Tube(arm, 0.12f, 0.05f, 4), White);
}

Model GateFrame() {
    return Model()
        .AddPair(Capsule(0.17f, GateSize.y + 0.5f), White, {.at = {GateSize.x / 2, GateSize.y / 2, 0}})
        .AddPair(Cylinder(0.32f, 0.25f, 0.06f, 8), White, {.at = {GateSize.x / 2, 0.1f, 0}})
        .Add(Box({GateSize.x, 0.26f, 0.22f}), White, {.at = {0, GateSize.y, 0}});
}

/// Stands on its edge, facing the camera.
Model CoinModel() {
    constexpr Color Face = Color::Hex(0xFFC01F);
    // The faces of the coin are at 0.07 on either side and the stars at 0.08, so that they do not
    // flicker against the gold. The second star is turned round by 180 degrees to show on the
    // back.
    return Model()
        .Add(Extrude(Circle(0.42f, 10), 0.14f), Face)
        .Add(Patch(Star(0.3f, 0.14f)), Gold.Lighter(0.65f), {.at = {0, 0, -0.08f}, .turn = {-90, 0, 0}})
        .Add(Patch(Star(0.3f, 0.14f)), Gold.Lighter(0.65f), {.at = {0, 0, 0.08f}, .turn = {-90, 180, 0}});
}

void BuildFieldCoin(Object& root) {
    AddRoundTrigger(root, InGameTagName::FieldCoin, 0.45f, 0.2f);
    Object& coin = AddStanding(root, "Coin", CoinModel, Polished).GetObject();
    coin.SetLocalPosition(Axis::Up * 0.25f);
    coin.SetLocalScale(1.2f);
    coin.Add<Spinner>(Vec3(0, 220, 0));
}

/// A bonus field has hundreds, so they keep still and cast no shadow.
void BuildBonusCoin(Object& root) {
    AddRoundTrigger(root, InGameTagName::Coin, 0.4f, 0.45f);
    // AddFlat in place of AddStanding is what leaves out the shadow.
    Object& coin = AddFlat(root, "Coin", CoinModel, Polished).GetObject();
    coin.SetLocalPosition(Axis::Up * 0.45f);
    coin.SetLocalEulerAngles({25, 20, 0});
}

void BuildSnowPiece(Object& root) {
    constexpr float Mass = 500;
    AddRoundTrigger(root, InGameTagName::Item, 0.3f, 0.3f);
    root.Add<Rigidbody>(Mass);
    root.Add<SnowBallPieceItem>();
    AddStanding(root, "SnowPiece", [] {
        // The ball reaches from y = -0.06 to 0.66, so the clamp gives pure Ice at the very bottom
        // and pure White from 0.6 up.
        return Model().Add(Sphere(0.36f, 8), White, {.at = {0, 0.3f, 0}}).Paint([](const Vertex& v) {
            return Mix(Ice, White, Clamp01(v.position.y / 0.6f));
        });
    });
}

}  // namespace

void ItemBlueprint::BuildNeedleTrap(Object& root) {
    // The trigger's radius of 1.1 is less than the 1.25 of the striped rim, so touching the rim
    // alone does not set it off.
    AddRoundTrigger(root, InGameTagName::Item, 1.1f, 0.3f);
    root.Add<NeedleTrapItem>();
    AddFlat(root, "NeedleBed", NeedleBed, {.gloss = 0.5f}).GetObject().Add<Spinner>(Vec3(0, 50, 0));
}

// The item must already be on its object, which becomes the root of the button. On return its
// button, pop-up, loading and reward fields are filled.
void ItemBlueprint::AddButton(ButtonItem& item, Color color) {
    Object& root = item.GetObject();
    AddRoundTrigger(root, InGameTagName::Item, 0.8f, 0.4f);
    AddFlat(root, "ButtonSocket", [] { return Model().Add(Cylinder(1.05f, 0.3f, 0.08f, 16), Navy.Lighter(0.25f)); });
    // The cap is modelled in white and takes its colour from the tint, so one model serves buttons
    // of different colours. It is an object apart from the socket and can move without it.
    const auto cap = [] { return Model().Add(Cylinder(0.82f, 0.8f, 0.14f, 16), White); };
    item._button = AddFlat(root, "ButtonCap", cap, {.tint = color, .emissive = 0.3f, .gloss = 0.5f}).GetObject();

    // The dots and the badge hang from this one object, so moving it moves both.
    item._popRoot = root.AddChild("Pop", {0, 3.2f, 0});
    const auto dots = [] { return Model().AddRing(6, Sphere(0.11f, 5), Grey, {.at = {0, 0, 0.4f}}); };
    item._loadingImageRoot = AddFlat(*item._popRoot, "LoadingDots", dots).GetObject();
    item._rewardIconRoot = AddFlat(*item._popRoot, "VideoBadge", VideoBadge, {.isLit = false}).GetObject();
    // Tilts the badge by itself and leaves the dots level.
    item._rewardIconRoot->SetRotation(Euler(TowardsCamera));
}

void ItemBlueprint::BuildSpeedUp(Object& root) {
    auto& item = root.Add<SpeedUpItem>();
    AddButton(item, Color::Hex(0x2FC8FF));
    item._symbolRoot = AddStanding(root, "Bolt", Bolt, Polished).GetObject();
}

void ItemBlueprint::BuildShortCutButton(Object& root) {
    auto& item = root.Add<ShortCutItem>();
    AddButton(item, Purple);
    // AddButton has to come first, as it sets the two references used from here on. The pop-up
    // comes down from 3.2 to 1.5.
    item._popRoot->SetLocalPosition({0, 1.5f, 0});
    // The mark is a child of the cap and moves with it. The cap's top is at 0.4, and the chevrons
    // lie 0.01 above it.
    AddFlat(*item._button, "ShortCutMark", [] {
        const MeshData chevron = Patch(Chevron());
        return Model().Add(chevron, White, {.at = {0, 0.41f, 0.25f}}).Add(chevron, White, {.at = {0, 0.41f, -0.2f}});
    });
}

ShortCutGimmick& ShortCutBlueprint::BuildEntry(Object& root) {
    // The mouth faces -z, so the button stands 3 in front of it. It has a child of its own, which
    // keeps its trigger and item off the portal's root.
    ItemBlueprint::BuildShortCutButton(root.AddChild("ShortCutItem", {0, 0, -3}));
    return BuildExit(root);
}

ShortCutGimmick& ShortCutBlueprint::BuildExit(Object& root) {
    auto& portal = root.Add<ShortCutGimmick>();
    portal._portalPoint = root.AddChild("Mouth");
    portal._doorwayPoint = root.AddChild("Doorway", {0, 0, -2});
    // From 12 back and 8 up, a view 30 degrees down meets the portal about 1.1 above the ground.
    portal._cameraPoint = AddPlaced(root, "CameraPoint", {.at = {0, 8, -12}, .turn = {30, 0, 0}});
    AddStanding(root, "PortalFrame", PortalFrame, Polished);
    // The outer object stands the disc upright, and the inner one spins about its own y, which now
    // points through the portal. The swirl therefore turns within its ring.
    Object& mouth = AddPlaced(root, "Swirl", {.at = PortalCenter, .turn = {90, 0, 0}});
    AddFlat(mouth, "PortalSwirl", PortalSwirl, {.isLit = false}).GetObject().Add<Spinner>(Vec3(0, 200, 0));
    return portal;
}

struct GateBlueprint {
    static void Build(Object& root) {
        // The origin of a gate is on the ground, so the trigger and the pane are both raised by
        // half its height.
        const Vec3 middle{0, GateSize.y / 2, 0};
        AddTrigger(root, InGameTagName::Gate, Vec3(GateSize, 0.5f), middle);
        auto& gate = root.Add<GateItem>();
        gate._renderers.emplace_back(AddStanding(root, "GateFrame", GateFrame, Polished));
        const auto pane = [&] { return Model().Add(Box(Vec3(GateSize, 0.04f)), White, {.at = middle}); };
        gate._bg = AddFlat(root, "GatePane", pane, {.isLit = false, .blend = Blend::Transparent});
        // The text starts empty and hangs 0.45 in front of the pane, clear of its surface.
        gate._valText = AddText(root, "", 1.3f, {.at = {0, 1.5f, -0.45f}, .turn = {25, 0, 0}});
    }
};

void RegisterItems() {
    Templates::Register("Item/SpeedUpItem", ItemBlueprint::BuildSpeedUp);
    Templates::Register("Item/GateItem", GateBlueprint::Build);
    Templates::Register("Prefabs/SnowBallPieceItem", BuildSnowPiece);
    Templates::Register("Prefabs/Coin", BuildFieldCoin);
    Templates::Register("Hybrid/Prefabs/Coin", BuildBonusCoin);
}

}  // namespace brisquel
