/*
 * Builds the loading scene: a runner pushing a snowball round a small turning island, the title
 * and a spinner, along with managers that the game goes on using. Build adds the game manager,
 * then the lasting managers and, if enabled, the debug menu, and only then the visible part. The
 * audio manager's builder is also registered as a template, so both routes give the manager the
 * same flag.
 */
#include "content/scenes/loading_scene.h"

#include "content/debug/debug_menu_blueprint.h"
#include "content/figure/balls.h"
#include "content/figure/looks.h"
#include "content/kit/ui_kit.h"
#include "content/popups/popup_layer.h"
#include "content/world/backdrops.h"
#include "content/world/props.h"
#include "debug/debug_service.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/lifecycle.h"
#include "engine/tween/tweens.h"
#include "framework/constants.h"
#include "framework/kd_audio_manager.h"
#include "framework/kd_game_manager.h"
#include "framework/kd_vibrate_manager.h"
#include "framework/popup/opening.h"
#include "platform/loading_presenter.h"

namespace brisquel {
namespace {

using namespace Palette;

constexpr float IslandRadius = 6;
constexpr float TrackRadius = 4.2f;

// Linear easing and full turns make the end of a loop meet its start, so the degrees should be
// multiples of 360.
void SpinForever(Object& object, Vec3 degrees, float seconds) {
    Tweens::LocalSpin(object, degrees, seconds).SetEase(Ease::Linear).SetLoops(LoopForever);
}

Model Island() {
    Model island;
    // Lowered by half its height of 0.9, the disc has its top at y = 0, where the runner and the
    // trees stand.
    island.Add(Shape::Cylinder(IslandRadius, 0.9f, 0.35f, 28), Snow, {.at = {0, -0.45f, 0}});
    // Reaches up to -0.8, past the disc's underside at -0.9, so no gap shows between snow and ice.
    island.Add(Shape::Lathe({{0, -4}, {3.5f, -3}, {5.5f, -1.6f}, {5.7f, -0.8f}}, 14), Ice);
    // Squashed to 3 percent of its height, the ring lies on the snow as a track instead of
    // standing up from it.
    island.Add(Shape::Torus(TrackRadius, 0.6f, 28, 4), SnowShade, {.scale = {1, 0.03f, 1}});
    island.AddRing(3, Props::PineTree().Data(), White, {.at = {0, 0, 1.7f}, .scale = Vec3(1.15f)});
    return island.Add(Props::PineTree(), {.scale = Vec3(1.7f)});
}

// The island turns under the runner, who so stays in front of the camera.
void AddDiorama(Object& scene) {
    Object& camera = scene.AddChild("Camera", {0, 4.2f, -13.5f});
    camera.LookAt({0, 2.3f, 0});
    camera.Add<Camera>().shadowRange = 24;
    scene.AddChild("Sky").Add<brisquel::Sky>(Skies::Day());
    scene.AddChild("Sea", {0, -5, 0}).Add<Sea>(Seas::Blue());
    SpinForever(AddPart(scene, "Island", SharedMesh("TitleIsland", Island)).GetObject(), {0, 360, 0}, 7);

    // At (-1.1, -3.9) the runner is about 4.05 from the middle, so on the track. Turned by 102
    // degrees it heads towards +x, while the near side of the island moves towards -x beneath it.
    Object& runner =
        AddPlaced(scene, "Runner", {.at = {-1.1f, 0, 0.3f - TrackRadius}, .turn = {0, 102, 0}, .scale = Vec3(1.15f)});
    Animator& animator = BuildFigure(runner, SkinLooks().front()).animator;
    animator.Play("Run");
    animator.Play("Push");
    animator.SetLayerWeight(Animator::UpperLayer, 1);
    // As a child of the runner the ball takes on its scale too: 1.8 * 1.15 = 2.07. Its height of
    // 0.9 is half its own scale, which rests a ball one unit across on the ground.
    SpinForever(AddPart(runner, "Snowball", SnowballMesh(), {.at = {0, 0.9f, 1.6f}, .scale = Vec3(1.8f)}).GetObject(),
                {360, 0, 0}, 1.4f);
}

void AddTitle(Object& canvas) {
    Object& logo = Ui::Node(canvas, "Logo", RectDef::At(Anchor::Top, {0, -220}, {600, 220}));
    logo.SetLocalEulerAngles({0, 0, 3});
    Ui::Label(logo, "Title", "Brisquel", RectDef::TopBar(150), {.size = 124});
    Object& ribbon = Ui::Panel(logo, "Ribbon", RectDef::Docked(Anchor::Bottom, {}, {400, 64}), Red, 20);
    Ui::Label(ribbon, "Motto", "Roll. Build. Race!", RectDef::Stretched({.bottom = 8}), {.size = 32});
}

void BuildAudioManager(Object& root) {
    root.Add<KDAudioManager>().IsDontDestroy = true;
}

}  // namespace

struct LoadingBlueprint {
    static void Build(Object& scene) {
        scene.AddChild("GameManager").Add<KDGameManager>();
        AddLastingManagers(scene);
        if (DebugService::IsMenuEnabled()) AddDebugMenu(scene);
        AddDiorama(scene);
        Object& canvas = Ui::NewCanvas(scene, "Canvas");
        AddTitle(canvas);
        Ui::Label(canvas, "Caption", "Loading...", RectDef::At(Anchor::Bottom, {0, 72}, {400, 48}));
        // The right side of the assignment is evaluated first, so the spinner exists before the
        // presenter is added.
        canvas.Add<LoadingPresenter>()._loadingImageTrn =
            Ui::Icon(canvas, "Spinner", "Decor/Spinner", RectDef::At(Anchor::Bottom, {0, 150}, Vec2(88))).GetObject();
    }
};

void AddLastingManagers(Object& scene) {
    // A named object, so it lives until the function returns and spans all the additions, with the
    // flags set after Add. As an unnamed temporary it would be gone at once.
    const Assembly assembly;
    BuildAudioManager(scene.AddChild("AudioManager"));
    scene.AddChild("VibrateManager").Add<KDVibrateManager>().IsDontDestroy = true;
    scene.AddChild("SceneOpenings").Add<SceneOpenings>();
    AddPopupLayer(scene);
}

void RegisterLoadingScene() {
    Templates::Register(KDAudioManager::TemplatePath, BuildAudioManager);
    Scenes::Register(GlobalSceneName::Loading, LoadingBlueprint::Build);
}

}  // namespace brisquel
