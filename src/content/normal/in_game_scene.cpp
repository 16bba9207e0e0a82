/*
 * Puts together the scene of a normal race and registers it under its name. `Build` starts with
 * the race, because the hud listens to its state and the hints are given it too. The hud comes
 * next, since the gauge, the hints and the home panel's race parts are placed on it. Home, clear
 * and game over panels then go on the canvas beside the hud, so its fade leaves them alone, and
 * the presenter receives the finished view.
 */
#include "content/normal/in_game_scene.h"

#include "content/kit/ui_kit.h"
#include "content/normal/home_overlay.h"
#include "content/normal/result_panels.h"
#include "content/racer/drag_hint.h"
#include "content/racer/race_rig.h"
#include "content/racer/snow_hint.h"
#include "course/in_game_manager.h"
#include "engine/tween/tweens.h"
#include "framework/constants.h"
#include "screens/race/normal/clear_panel.h"
#include "screens/race/normal/game_over_panel.h"
#include "screens/race/normal/home_panel.h"
#include "screens/race/normal/in_game_presenter.h"
#include "screens/race/normal/in_game_view.h"

namespace brisquel {
namespace {

using namespace Palette;

/// Holds what is shown during the race, and makes way once that is decided.
Object& AddHud(Object& canvas, const InGameManager& race) {
    UiGroup& hud = Ui::Group(canvas, "Hud");
    race.CurrentInGameState().OnChange(hud, [&hud](InGameState state) {
        // Every other state leaves the hud as it is. Nothing here brings it back once it has
        // faded.
        if (state != InGameState::Win && state != InGameState::Lose) return;
        // Input stops at once, while the picture stays for 0.4 seconds and then takes 0.3 to fade,
        // so it is gone 0.7 seconds after the result.
        hud.SetTakesPointer(false);
        Tweens::Fade(hud, 0, 0.3f).SetDelay(0.4f);
    });
    return hud.GetObject();
}

Object& AddGaugeEnd(Object& gauge, std::string name, Vec2 anchor, Color color) {
    Object& disc = Ui::Node(gauge, std::move(name), RectDef::At(anchor, {}, Vec2(64)));
    disc.Add<RoundedRect>(RoundedRectDef{
        .color = color, .radius = Ui::Pill, .borderWidth = 4, .borderColor = Navy, .takesPointer = false});
    return disc;
}

}  // namespace

struct InGameBlueprint {
    static void AddGauge(InGameView& view, Object& hud) {
        Object& gauge = Ui::Node(hud, "StageProgress", RectDef::At(Anchor::Top, {0, -86}, {316, 34}));
        gauge.SetActive(false);
        view._stageProgressObj = gauge;
        // The bar begins 14 units inside the gauge, and the discs of 64 are centred on the gauge's
        // ends and reach 32 inside. Each disc therefore overlaps 18 units of the bar, which leaves
        // no gap between them.
        view._stageProgressGage = Ui::Bar(gauge, "Bar", RectDef::Stretched({14, 14, 0, 0}));
        view._stageProgressGage->SetFillAmount(0);
        view._stageProgressText = Ui::Label(AddGaugeEnd(gauge, "Start", Anchor::Left, Lanes[0]), "Number", "",
                                            RectDef::Stretched({7, 7, 0, 2}), {.size = 30});
        Ui::Icon(AddGaugeEnd(gauge, "Goal", Anchor::Right, Gold), "Flag", "Icon/Flag", RectDef::Centered(Vec2(42)));
    }

    static void Build(Object& scene) {
        const InGameManager& race = RaceRigBlueprint::BuildRace(scene, {.waitsBehindStartLine = true});
        Object& canvas = Ui::NewCanvas(scene, "Canvas");
        InGameView& view = canvas.Add<InGameView>();
        Object& hud = AddHud(canvas, race);
        AddGauge(view, hud);
        AddDragHint(hud, race);
        AddSnowHint(hud, race);
        view._homePanel = HomePanelBlueprint::Build(canvas, hud);
        view._clearPanel = ResultPanelsBlueprint::BuildClear(canvas);
        view._gameOverPanel = ResultPanelsBlueprint::BuildGameOver(canvas);
        // Last, so that everything else is awake when it sets up the race.
        scene.AddChild("Presenter").Add<InGamePresenter>()._view = view;
    }
};

void RegisterInGameScene() {
    Scenes::Register(GlobalSceneName::InGame, InGameBlueprint::Build);
}

}  // namespace brisquel
