/*
 * Builds the object tree of the hybrid race and hands its parts to the view. Registration stores
 * the reward icons, the reward cell template and the build function, which is passed on without
 * being called. The build makes the race first, then puts panels, hints and the result screen on
 * one canvas and stores in the view the ones it holds. The presenter receives the view at the very
 * end, so a new panel must be added and wired before that. The stage service is read during the
 * build, so the current stage must be set by then.
 */
#include "content/hybrid/hybrid_in_game_scene.h"

#include <fmt/format.h>

#include "content/hybrid/goal_panels.h"
#include "content/hybrid/result_screen.h"
#include "content/kit/ui_controls.h"
#include "content/kit/ui_motion.h"
#include "content/racer/drag_hint.h"
#include "content/racer/race_rig.h"
#include "content/racer/snow_hint.h"
#include "course/in_game_manager.h"
#include "engine/core/resources.h"
#include "engine/ui/sprite.h"
#include "framework/constants.h"
#include "framework/popup/opening.h"
#include "framework/resources_data.h"
#include "framework/service.h"
#include "screens/race/hybrid/hybrid_in_game_presenter.h"
#include "screens/race/hybrid/hybrid_in_game_view.h"
#include "screens/race/hybrid/hybrid_result_panel.h"
#include "screens/race/hybrid/in_game_panels.h"
#include "screens/race/hybrid/in_game_ranking_manager.h"
#include "screens/race/hybrid/start_reward_btn.h"
#include "services/hybrid_stage_service.h"

namespace brisquel {
namespace {

using namespace Palette;

struct BoostDef {
    StartBoostType type;
    const char* caption;
    const char* icon;
};

// The order here is the order on the start panel: with two columns, the first two entries form the
// upper row. The view's list of buttons follows the same order.
constexpr std::array Boosts{
    BoostDef{StartBoostType::StartSnowUp, "Start with\nfull snow", "Boost/FullSnow"},
    BoostDef{StartBoostType::MaxSnowCountUp, "Carry\nmore snow", "Boost/MoreSnow"},
    BoostDef{StartBoostType::FastCollectSnow, "Roll snow\nfaster", "Boost/FastSnow"},
    BoostDef{StartBoostType::StartBoost, "Speed\nboost", "Icon/Bolt"},
};
// Two tiles and the gap of 16 make 2 * 264 + 16 = 544, the width of the START button below them.
// Two rows and the gap of 18 make 250, which fits the grid's bar of 252.
const Vec2 BoostSize{264, 116};
const Vec2 CounterSize{156, 52};

/// What the player is to do, by stage type.
constexpr std::array Goals{"Beat your rival to the goal!", "Finish first of four!", "Take down the boss!",
                           "Reach the goal in time!", "Grab all the coins you can!"};

// Rows are 64 apart and a counter is 52 high, which leaves 12 between them. Row 0 starts 4 below
// the margin, row 1 starts 68 below it.
RectDef CounterAt(int row) {
    return RectDef::Docked(Anchor::TopLeft, {Ui::Margin + 12, -Ui::Margin - 4 - 64.0f * static_cast<float>(row)},
                           CounterSize);
}

/// Names the stage and its goal until the race is on: below the lanes, unless the start panel is there.
void AddBriefing(Object& canvas, const InGameManager& race, const Object& startPanel) {
    // Read once, while the scene is built, so the title and goal stay those of the stage that was
    // current then.
    const HybridStageService& run = *Service::HybridStage();
    const bool isBonus = run.CurrentStageType() == HybridStageType::Bonus;
    Object& briefing = Ui::PopIn(Ui::Node(canvas, "Briefing", RectDef::Centered({})));
    // The place is chosen anew in each frame because the start panel can come and go while the
    // briefing shows. The panel is captured by reference and has to live as long as the briefing;
    // both hang from the same canvas.
    briefing.EveryFrame([&rect = UiRect::Of(briefing), &startPanel] {
        rect.Set(startPanel.IsActiveSelf() ? RectDef::At(Anchor::Top, {0, -200}, {})
                                           : RectDef::At(Anchor::Bottom, {0, 270}, {}));
    });
    // The stage type's number is the index into the goals, so their order must follow the enum. A
    // type beyond the fifth entry makes `at` throw instead of reading past the array.
    Ui::Notice(briefing, isBonus ? "Bonus Stage" : fmt::format("Stage {}", run.CurrentStageDto().Id),
               Goals.at(static_cast<std::size_t>(run.CurrentStageType())), isBonus ? Orange : Blue);
    race.CurrentInGameState().OnChange(
        briefing, [&briefing](InGameState state) { briefing.SetActive(state == InGameState::Ready); });
}

// Polls the service in every frame, so whoever changes the coin count need not know about this
// label. It takes row 0, the place that the common panel gives to its own coins.
void AddBonusCoins(Object& parent) {
    Text& coins = Ui::PopOnChange(Ui::Counter(parent, "Coins", "Icon/Coin", CounterAt(0)));
    coins.EveryFrame([&coins] { coins.SetText(std::to_string(Service::HybridStage()->CurrentCoinCount)); });
}

/// Offers one of the kit's icons under a path that the game puts together.
void RegisterAlias(std::string path, std::string icon) {
    constexpr float IconSize = 96;
    // The lambda owns the icon's name, and looks the icon up when a picture is asked for, not at
    // registration. The kit's icon therefore need not be findable yet when the alias is made.
    Resources<Sprite>::Register(std::move(path), {Vec2(IconSize), [icon = std::move(icon)](Pixels size) {
                                                      return Sprite::Find(icon)->Rasterize(size);
                                                  }});
}

// Only the first pair in each list spells out its type; the braces after it take theirs from that
// one. The prefixes come from `ResourcesData`, so a path matches as long as the game joins the
// same prefix and name.
void RegisterRewardIcons() {
    for (const auto& [name, icon] : {std::pair{"Stone", "Icon/Stone"},
                                     {"Coin", "Icon/Coin"},
                                     {"Shield", "Icon/Shield"},
                                     {"Pack", "Icon/Chest"},
                                     {"Exp", "Icon/Exp"}})
        RegisterAlias(fmt::format("{}{}", ResourcesData::HybridIconPath, name), icon);
    for (const auto& [name, icon] : {std::pair{"None", "Icon/Snowball"},
                                     {"Coin", "Icon/Coin"},
                                     {"Shield", "Icon/Shield"},
                                     {"Pack", "Icon/Chest"}}) {
        // Both sizes share one drawing, since the alias is rasterized at whatever size is
        // requested. Four names with two endings make eight paths.
        for (const char* size : {"", "_Big"})
            RegisterAlias(fmt::format("{}{}{}", ResourcesData::HybridGoalRewardIconPath, name, size), icon);
    }
    RegisterAlias(fmt::format("{}Check", ResourcesData::HybridGoalRewardIconPath), "Icon/Check");
}

}  // namespace

struct HybridInGameBlueprint {
    // Works for a panel class that has a `_homeReturnBtn` field. The node is switched off before
    // the component and its children are added, so the panel starts hidden and something else has
    // to show it.
    template <class Panel>
    static Panel& AddHudPanel(Object& canvas, std::string name) {
        Object& root = Ui::Node(canvas, std::move(name));
        root.SetActive(false);
        Panel& panel = root.Add<Panel>();
        const RectDef corner = RectDef::Docked(Anchor::TopRight, Vec2(-Ui::Margin), Vec2(Ui::TouchSize));
        panel._homeReturnBtn = Ui::PushButton(root, "HomeReturnBtn", corner, {.icon = "Icon/Home", .color = Blue});
        return panel;
    }

    static InGameCommonPanel& AddCommonPanel(Object& canvas) {
        auto& panel = AddHudPanel<InGameCommonPanel>(canvas, "CommonPanel");
        Object& root = panel.GetObject();
        panel._coinText = Ui::PopOnChange(Ui::Counter(root, "Coins", "Icon/Coin", CounterAt(0)));
        // The stones get a node of their own, which the panel keeps, so that icon and number can
        // be shown or hidden together without touching the coins.
        panel._stoneGroup = Ui::Node(root, "StoneGroup");
        panel._stoneText = Ui::PopOnChange(Ui::Counter(*panel._stoneGroup, "Stones", "Icon/Stone", CounterAt(1)));
        panel._rankText = Ui::PopOnChange(
            Ui::Label(root, "Rank", "", RectDef::At(Anchor::Top, {0, -76}, {200, 110}), {.size = 88, .color = Gold}));
        // The label has no text yet, and stays off until there is a rank to show.
        panel._rankText->GetObject().SetActive(false);
        return panel;
    }

    static InGameTimePanel& AddTimePanel(Object& canvas) {
        auto& panel = AddHudPanel<InGameTimePanel>(canvas, "TimePanel");
        Object& clock =
            Ui::Plate(panel.GetObject(), "Clock", RectDef::At(Anchor::Top, {44, -68}, {212, 88}), Navy, 28).GetObject();
        // The dial is inset by 5 on each side of the navy plate, so 202 by 78 of the 212 by 88 is
        // covered and a navy rim remains.
        Ui::Panel(clock, "Dial", RectDef::Stretched(Insets::All(5)));
        Ui::Icon(clock, "Icon", "Icon/Clock", RectDef::At(Anchor::Left, {4, 4}, Vec2(76)));
        panel._timeText = Ui::Label(clock, "Time", "", RectDef::Stretched({46, 16, 4, 12}), {.size = 48});
        // Decided at build time: in other stages the time panel has no coin counter at all, rather
        // than a hidden one.
        if (Service::HybridStage()->CurrentStageType() == HybridStageType::Bonus) AddBonusCoins(panel.GetObject());
        return panel;
    }

    static StartRewardBtn& AddBoost(Object& grid, const BoostDef& def) {
        Object& root = Ui::Node(grid, std::string(EnumExt::Name(def.type)), RectDef::Centered(BoostSize));
        auto& boost = root.Add<StartRewardBtn>();
        boost._boostType = def.type;
        boost._rewardBtn = Ui::PushButton(root, "RewardBtn", RectDef::Centered(BoostSize), {.color = Amber});
        // Picture, caption and video mark hang from the button's face, not from the root, so that
        // they go along with the face when it moves.
        Object& face = Ui::FaceOf(boost._rewardBtn->GetObject()).GetObject();
        const RectDef window = RectDef::Docked(Anchor::Left, {10, 0}, Vec2(88));
        Ui::Icon(Ui::Plate(face, "Window", window, Palette::Sky, 18).GetObject(), "Icon", def.icon,
                 RectDef::Stretched(Insets::All(6)));
        // The window ends at 10 + 88 = 98, so a caption that starts at 106 keeps 8 clear of it.
        Ui::Label(face, "Caption", def.caption, RectDef::Stretched({106, 12, 16, 6}), {.size = 26});
        Ui::Icon(face, "Video", "Icon/Play", RectDef::At(Anchor::TopRight, {-18, 0}, Vec2(48)));
        return boost;
    }

    // Fills three fields of the view: the panel, its boost buttons and the START button. It has to
    // run before the briefing is added, which follows this panel's visibility.
    static void AddStartPanel(HybridInGameView& view) {
        Object& root = Ui::Node(view.GetObject(), "StartPanel");
        root.SetActive(false);
        root.Add<Opening>();
        view._startPanel = root;
        Object& sheet = Ui::PopIn(Ui::Node(root, "Sheet", RectDef::At(Anchor::Bottom, {0, 262}, {592, 476})));
        Object& panel = Ui::TitledPanel(sheet, "Panel", "Pick a boost!", RectDef::Stretched(), Purple).panel;
        Object& grid = Ui::Node(panel, "Boosts", RectDef::TopBar(252, {.top = 66}));
        grid.Add<Layout>(LayoutDef{.flow = LayoutFlow::Grid, .spacing = {16, 18}, .columns = 2});
        for (const BoostDef& def : Boosts) view._startRewardBtns.emplace_back(AddBoost(grid, def));
        view._startBtn = Ui::PushButton(panel, "StartBtn", RectDef::Docked(Anchor::Bottom, {0, 32}, {544, 108}),
                                        {.text = "START", .textSize = 52});
    }

    // Hidden and empty at first. The returned label is the one that the view writes the count
    // into.
    static Text& AddCountDown(Object& canvas) {
        Text& text =
            Ui::Label(canvas, "CountDown", "", RectDef::Centered({560, 260}, {0, 120}), {.size = 190, .color = Gold});
        text.GetObject().SetActive(false);
        return Ui::PopOnChange(text, 1.7f);
    }

    static void Build(Object& scene) {
        // The race comes first because the hints, the briefing and the goal panels are given a
        // reference to it. The ranking manager sits on the same object as the race.
        InGameManager& race = RaceRigBlueprint::BuildRace(scene, {.opensWithOverview = true});
        race.GetObject().Add<InGameRankingManager>();
        Object& canvas = Ui::NewCanvas(scene, "Canvas");
        auto& view = canvas.Add<HybridInGameView>();
        view._commonPanel = AddCommonPanel(canvas);
        view._timePanel = AddTimePanel(canvas);
        AddDragHint(canvas, race);
        AddSnowHint(canvas, race);
        AddStartPanel(view);
        // Dereferences the start panel, which `AddStartPanel` has stored in the view just before;
        // swapping the two lines would use an empty field.
        AddBriefing(canvas, race, *view._startPanel);
        view._countDownText = AddCountDown(canvas);
        GoalPanelsBlueprint::Build(canvas, race);
        view._resultPanel = AddResultScreen(canvas);
        // Last, so that everything else is awake when it sets up the race.
        scene.AddChild("Presenter").Add<HybridInGamePresenter>()._view = view;
    }
};

// Has to run before the scene is opened. The result screen's cell template is registered here too,
// since this scene is where that screen is built.
void RegisterHybridInGameScene() {
    RegisterRewardIcons();
    RegisterRewardCell();
    Scenes::Register(GlobalSceneName::HybridInGame, HybridInGameBlueprint::Build);
}

}  // namespace brisquel
