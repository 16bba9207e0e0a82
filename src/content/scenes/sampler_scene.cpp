/*
 * Builds one scene under a given root: slabs, sky and sea, a figure circling with a ball, four
 * onlookers, pines and a panel of widgets. The steps run in a set order, because the pines fill
 * what is left of the triangle budget once the meshes added before them have been counted. A mesh
 * added after the pines would come on top of that budget.
 */
#include "content/scenes/sampler_scene.h"

#include "content/figure/balls.h"
#include "content/figure/looks.h"
#include "content/kit/ui_controls.h"
#include "content/world/backdrops.h"
#include "content/world/props.h"
#include "content/world/snow_groove.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"

namespace brisquel {
namespace {

constexpr int SlabCount = 3;
constexpr float SlabWidth = 16;
constexpr float SlabSpacing = 22;

// The snow is 0.9 high and centred at -0.45, so its top lies at y = 0, where the figures and pines
// stand. The ice reaches from -0.3 down to -2.7 and overlaps the snow, which leaves no gap between
// them.
MeshPtr SlabMesh() {
    return Model()
        .Add(Shape::Box({SlabWidth, 0.9f, SlabWidth}, 0.45f, 2), Palette::Snow, {.at = {0, -0.45f, 0}})
        .Add(Shape::Box({SlabWidth - 0.5f, 2.4f, SlabWidth - 0.5f}, 0.6f, 2), Palette::Ice, {.at = {0, -1.5f, 0}})
        .Build();
}

void AddSurroundings(Object& root) {
    Object& camera = root.AddChild("Camera", {0, 15, -19});
    camera.LookAt({0, 0, 3});
    camera.Add<Camera>();
    root.AddChild("Sky").Add<Sky>(Skies::Day());
    root.AddChild("Sea", {0, -6, 0}).Add<Sea>(Seas::Blue());

    const MeshPtr slab = SlabMesh();
    // The centres fall at z = 0, 22 and 44, with gaps of 6 between the slabs.
    for (float index = 0; index < SlabCount; ++index) {
        AddPart(root, "Slab", slab, {.at = {0, 0, index * SlabSpacing}}).SetCastsShadow(false);
    }
}

// At 50 a second and 0.7 seconds each, about 35 particles are alive at once.
ParticleSettings Spray() {
    return {.loops = true,
            .playsOnEnable = true,
            .rate = 50,
            .shape = {.kind = ParticleShape::Cone, .radius = 0.6f, .angle = 50},
            .lifetime = 0.7f,
            .speed = {2, 4},
            .size = {0.15f, 0.35f},
            .acceleration = {0, Gravity, 0},
            .sizeOverLife = {1, 1, 0},
            .look = ParticleLook::Ball};
}

void AddRoller(Object& root) {
    constexpr float BallSize = 2;
    constexpr float DegreesPerSecond = 70;
    Object& pivot = root.AddChild("Roundabout", {0, 0, -2});
    // Scaled by the frame time, so that a turn takes about 5.1 seconds (360 / 70) at any frame
    // rate.
    pivot.EveryFrame([&pivot] { pivot.Rotate({0, -DegreesPerSecond * Time::Delta(), 0}); });
    BuildFigure(pivot.AddChild("Figure", {3.5f, 0, -1}), SkinLooks().front()).animator.Play("Run");

    Object& contact = pivot.AddChild("Contact", {3.5f, 0, 0.5f});
    contact.Add<Ribbon>(SnowGroove()).SetWidth(BallSize * 0.7f);
    AddPart(contact, "Snowball", SnowballMesh(), {.at = {0, BallSize / 2, 0}, .scale = Vec3(BallSize)});
    AddPlaced(contact, "Spray", {.turn = {-120, 0, 0}}).Add<ParticleSystem>(Spray());
}

void AddOnlookers(Object& root) {
    for (int i = 0; i < 4; ++i) {
        const Place place{.at = {-4.5f + 3.0f * static_cast<float>(i), 0, 4}, .turn = {0, 180, 0}};
        // The runner has the first look, so i + 1 gives the onlookers the next four, and the list
        // needs at least five.
        BuildFigure(AddPlaced(root, "Onlooker", place), SkinLooks().at(i + 1));
    }
}

// The last pine may overshoot the budget: with 1000 left and a pine of 300, four are planted and
// the count ends at -200. Nothing is planted if the scene has already used the budget up. A mesh
// shared by several renderers counts once for each of them.
void PlantPines(Object& root, int triangles) {
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        triangles -= renderer->GetMesh()->Data().TriangleCount();
    }
    const MeshPtr pine = Props::PineTree().Build();
    RandomStream random(1);
    for (; triangles > 0; triangles -= pine->Data().TriangleCount()) {
        const auto slab = static_cast<float>(random.Range(0, SlabCount));
        // On the first slab the pines keep to z = 6 to 7, behind the onlookers at 4. On the others
        // they stay within 7 of the centre, 1 short of the edge.
        const Vec3 at{random.Range(-7.0f, 7.0f), 0, slab * SlabSpacing + random.Range(slab == 0 ? 6.0f : -7.0f, 7.0f)};
        AddPart(root, "Pine", pine, {.at = at, .scale = Vec3(random.Range(0.7f, 1.2f))});
    }
}

void AddControls(Object& panel) {
    // Takes y as a distance down from the panel's top and negates it, because offsets count
    // upwards.
    const auto cell = [](float x, float y, Vec2 size) { return RectDef::Docked(Anchor::TopLeft, {x, -y}, size); };
    Ui::PushButton(panel, "PlayBtn", cell(24, 64, {200, Ui::TouchSize}), {.text = "PLAY"});
    Ui::VideoButton(panel, "VideoBtn", cell(240, 64, {180, Ui::TouchSize}), "×3");
    Ui::Switch(panel, "Switch", cell(436, 64, {132, Ui::TouchSize}));
    Ui::Field(panel, "Name", cell(24, 166, {280, Ui::TouchSize}), "なまえ");
    Ui::Bar(panel, "Progress", cell(24, 272, {280, 36})).SetFillAmount(0.6f);

    ScrollView& list = Ui::ScrollList(panel, "List", cell(328, 166, {240, 150}), {.spacing = {0, 8}});
    for (const Color color : Palette::Lanes)
        Ui::Plate(list.Content().GetObject(), "Row", RectDef::Centered({240, 52}), color, 14);
}

void AddInterface(Object& root) {
    Object& canvas = Ui::NewCanvas(root, "Canvas");
    Ui::Stick(canvas);
    Ui::Counter(canvas, "Coins", "Icon/Coin", RectDef::Docked(Anchor::TopRight, Vec2(-Ui::Margin), {220, 60}))
        .SetText("1,234,567");
    const Ui::Dialog dialog =
        Ui::TitledPanel(canvas, "Panel", "Sampler", RectDef::Docked(Anchor::Bottom, {0, Ui::Margin}, {592, 344}));
    Ui::CloseButton(dialog.panel);
    AddControls(dialog.panel);
}

}  // namespace

void BuildSamplerScene(Object& root, int triangles) {
    AddSurroundings(root);
    AddRoller(root);
    AddOnlookers(root);
    PlantPines(root, triangles);
    AddInterface(root);
}

}  // namespace brisquel
