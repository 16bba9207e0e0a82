/*
 * Registers a builder for a scene that shows a demo racer behind an offer panel. The course runs
 * along z: a field, a flight of stairs and a second, higher field, with tagged colliders as the
 * ground that the racer's agent walks on. The builder makes the objects first, then fills in the
 * references that the views and presenters hold to one another. The offer's presenter is added
 * after everything that it reaches through its view.
 */
#include "content/scenes/special_offer_scene.h"

#include "content/figure/balls.h"
#include "content/figure/looks.h"
#include "content/kit/ui_controls.h"
#include "content/racer/racer_particles.h"
#include "content/world/backdrops.h"
#include "content/world/props.h"
#include "content/world/snow_groove.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scenes.h"
#include "framework/constants.h"
#include "screens/outgame/special_offer/preview_character.h"
#include "screens/outgame/special_offer/special_offer_screen.h"

namespace brisquel {
namespace {

using namespace Palette;

// Shared by the ground colliders and the NavMeshSurface, so the two must keep using the same tag.
constexpr char GroundTag[] = "PreviewGround";
constexpr float FieldSize = 20;
constexpr float StairsLength = 14;
constexpr float StairsRise = 4;
constexpr float StairsWidth = 4;
constexpr int StepCount = 20;

// The collider hangs below the object's origin, so that its top face passes through the given
// place. For a field of height 1 it spans y = -1 to 0, level with the top of the slab that is
// drawn there.
Object& AddGround(Object& parent, const Place& place, Vec3 size) {
    Object& ground = AddPlaced(parent, "Ground", place);
    ground.SetTag(GroundTag);
    ground.Add<BoxCollider>(BoxCollider::Def{.size = size, .center = {0, -size.y / 2, 0}});
    return ground;
}

Model Slab() {
    Model slab;
    slab.Add(Shape::Box({FieldSize, 0.9f, FieldSize}, 0.45f, 2), Snow, {.at = {0, -0.45f, 0}});
    return slab.Add(Shape::Box({FieldSize - 0.5f, 2.4f, FieldSize - 0.5f}, 0.6f, 2), Ice, {.at = {0, -1.5f, 0}});
}

// Four pairs at x = 9 and -9, which leaves the middle of the field free for the racer.
Model Pines() {
    Model pines;
    for (const float z : {-8.0f, -3.0f, 3.0f, 8.0f})
        pines.AddPair(Props::PineTree(), {.at = {FieldSize / 2 - 1, 0, z}, .scale = Vec3(1.3f)});
    return pines;
}

Object& AddField(Object& course, Vec3 centre) {
    Object& field = AddGround(course, {.at = centre}, {FieldSize, 1, FieldSize});
    // Both fields ask for these meshes by the same names, so another shape needs a name of its
    // own.
    AddPart(field, "Slab", SharedMesh("PreviewSlab", Slab)).SetCastsShadow(false);
    AddPart(field, "Pines", SharedMesh("PreviewPines", Pines));
    return field;
}

void AddView(Object& scene, Object& racer) {
    Object& camera = scene.AddChild("Camera");
    camera.Add<Camera>();
    camera.Add<CameraRig>();
    // Aims short of the racer, to lift it above the panel that fills the lower half of the screen.
    VirtualCamera& view = scene.AddChild("View").Add<VirtualCamera>();
    view.follow = view.lookAt = racer;
    view.followOffset = {5, 11, -15};
    view.aimOffset = {0.6f, -2.4f, -1.8f};
    view.damping = 0.2f;
    // Qualified, because the using directive above also brings in the colour Palette::Sky.
    scene.AddChild("Sky").Add<brisquel::Sky>(Skies::Day());
    scene.AddChild("Sea", {0, -8, 0}).Add<Sea>(Seas::Blue());
}

// Returns the caption, which starts empty; the view keeps it so that the words can be filled in
// later.
Text& AddBenefit(Object& row, std::string_view sprite) {
    Object& cell = Ui::Plate(row, "Benefit", RectDef::Centered({172, 236}), SnowShade).GetObject();
    Ui::Icon(cell, "Picture", sprite, RectDef::Docked(Anchor::Top, {0, -10}, Vec2(124)));
    return Ui::Paragraph(cell, "Text", "", RectDef::BottomBar(92, {8, 8, 0, 6}), 22);
}

}  // namespace

// Stands outside the unnamed namespace, so that a class in brisquel which befriends a struct of
// this name means this one.
struct SpecialOfferBlueprint {
    static PreviewField& AddPatrolField(Object& course) {
        Object& field = AddField(course, {});
        PreviewField& stage = field.Add<PreviewField>();
        stage.Width = stage.Depth = FieldSize;
        // The arc starts at -90 degrees, which is (0, -5.5), the spot where AddRacer puts the
        // racer. It sweeps 315 degrees, so the last point stops 45 degrees short of the first
        // instead of doubling it. The arc's y becomes z on the ground.
        for (const Vec2& point : Shape::Arc(5.5f, -90, 225, 7))
            stage.MovePointArr.emplace_back(field.AddChild("Point", {point.x, 0, point.y}));
        return stage;
    }

    // The agent walks on an unseen ramp; the steps are only for the eye.
    static StairsPreviewGimmick& AddStairs(Object& course) {
        // Relative to the foot of the stairs, which lies on the far edge of the first field at z =
        // 10.
        const Vec3 top(0, StairsRise, StairsLength);
        Object& object = course.AddChild("Stairs", {0, 0, FieldSize / 2});
        // Centred halfway up and pitched by atan2(4, 14), about 16 degrees; the minus sign raises
        // the far end. Its length is the slope's, about 14.6, not the 14 that it covers along z.
        AddGround(object, {.at = top / 2.0f, .turn = {-glm::degrees(std::atan2(top.y, top.z)), 0, 0}},
                  {StairsWidth, 0.2f, glm::length(top)});
        object.SetTag(PreviewGimmickBase::Tag);
        // One trigger at the foot and one a unit past the top, at {0, 4, 15}. They sit at the same
        // points as Start and End below, so move them together.
        for (const Vec3& end : {Vec3(), top + Axis::Forward}) {
            object.Add<BoxCollider>(BoxCollider::Def{.size = {StairsWidth, 3, 1}, .center = end, .isTrigger = true});
        }

        StairsPreviewGimmick& stairs = object.Add<StairsPreviewGimmick>();
        stairs._start = object.AddChild("Start");
        stairs._end = object.AddChild("End", top + Axis::Forward);
        const MeshPtr step = SharedMesh("PreviewStep", [] {
            return Model().Add(Shape::Box({StairsWidth, 0.5f, 0.8f}, 0.15f), White);
        });
        for (int i = 0; i < StepCount; ++i) {
            // The half puts a step in the middle of its twentieth of the slope. The first has its
            // centre at y = 0.1 - 0.25 = -0.15, and being 0.5 high its top meets the slope at 0.1.
            // Steps are 0.7 apart along z but 0.8 deep, so they overlap.
            const Place place{.at = top * ((i + 0.5f) / StepCount) - Vec3(0, 0.25f, 0)};
            stairs._stepArr.emplace_back(
                AddPart(object, "Step", step, place, {.tint = i % 2 ? Lanes[0] : Ice}).GetObject());
        }
        return stairs;
    }

    static PreviewCharacterView& AddRacer(Object& scene) {
        Object& racer = scene.AddChild("Racer", {0, 0, -5.5f});
        // The looks must include one named JetPack, as the search result is dereferenced at once.
        Animator& animator =
            BuildFigure(racer.AddChild("Figure"), *std::ranges::find(CharacterLooks(), "JetPack", &Look::name))
                .animator;
        // Skate moves the body while Push runs on the upper-body layer, which shows in full at a
        // weight of 1.
        animator.Play("Skate");
        animator.Play("Push");
        animator.SetLayerWeight(Animator::UpperLayer, 1);

        PreviewCharacterView& view = racer.Add<PreviewCharacterView>();
        view._agent = racer.Add<NavMeshAgent>();
        view._body =
            racer.Add<SphereCollider>(SphereCollider::Def{.radius = 0.4f, .center = {0, 0.5f, 0}, .isTrigger = true});
        // The model is set half a unit up and forward from this root, and the ball is one unit
        // across. Scaling the root therefore grows the ball upwards and away from the racer, while
        // it stays on the ground.
        view._snowBallRoot = racer.AddChild("SnowBall", {0, 0, 0.6f});
        // Turned round, because the demo rolls it backwards about its own x.
        view._snowBallModel =
            AddPart(*view._snowBallRoot, "Model", SnowballMesh(), {.at = {0, 0.5f, 0.5f}, .turn = {0, 180, 0}})
                .GetObject();
        view._snowMeshTrailUpdater = racer.AddChild("Groove", {0, 0, 1}).Add<Ribbon>(SnowGroove());
        view._snowParticle = AddPlaced(racer, "Spray", {.at = {0, 0.2f, 0.8f}, .turn = {-130, 0, 0}})
                                 .Add<ParticleSystem>(RacerParticles::Spray());
        return view;
    }

    static SpecialOfferView& AddOffer(Object& scene) {
        Object& canvas = Ui::NewCanvas(scene, "Canvas");
        SpecialOfferView& view = canvas.Add<SpecialOfferView>();
        const RectDef place = RectDef::Docked(Anchor::Bottom, {0, 2 * Ui::Margin}, {592, 424});
        Object& panel = Ui::TitledPanel(canvas, "Offer", "Special Offer", place, Purple).panel;
        view._closeBtn = Ui::CloseButton(panel);
        // Three cells of 172 and two gaps of 14 make 544, which leaves 24 on either side of the
        // 592 wide panel.
        Object& row = Ui::Row(panel, "Benefits", RectDef::TopBar(236, {.top = 62}), 14);
        view._jetpackCellText = AddBenefit(row, "Hybrid/UI/Sprites/CharaItem/JetPack");
        view._cardCellText = AddBenefit(row, "Icon/Cards");
        view._adCellText = AddBenefit(row, "Icon/Play");

        Object& tag =
            Ui::Plate(panel, "Price", RectDef::Docked(Anchor::Bottom, {0, 32}, {544, 78}), Navy, Ui::Pill).GetObject();
        // The right inset of 180 clears the amount, which takes up 24 + 150 = 174 from that edge.
        Ui::Label(tag, "Caption", "Our gift to you, worth", RectDef::Stretched({.left = 24, .right = 180}),
                  {.size = 28});
        view._priceText = Ui::Label(tag, "Amount", "", RectDef::Docked(Anchor::Right, {-24, 0}, {150, 60}),
                                    {.size = 40, .color = Gold});
        return view;
    }

    static void Build(Object& scene) {
        Object& course = scene.AddChild("Course");
        PreviewCharacterView& racer = AddRacer(scene);
        PreviewCharacterPresenter& demo = racer.GetObject().Add<PreviewCharacterPresenter>();
        demo._view = racer;
        demo._previewStageArr = {AddPatrolField(course), AddStairs(course)};
        // The stairs end at z = 10 + 14 = 24 and y = 4. A field 20 deep that is centred at z = 34
        // begins just there.
        AddField(course, {0, StairsRise, FieldSize + StairsLength});
        AddView(scene, racer.GetObject());

        SpecialOfferView& view = AddOffer(scene);
        view._navMeshSurface = course.Add<NavMeshSurface>(GroundTag);
        view._characterPresenter = demo;
        // Last, so that the colliders are awake by the time it bakes them.
        view.GetObject().Add<SpecialOfferPresenter>()._view = view;
    }
};

// Passes the builder itself; no object is made here.
void RegisterSpecialOfferScene() {
    Scenes::Register(GlobalSceneName::SpecialOffer, SpecialOfferBlueprint::Build);
}

}  // namespace brisquel
