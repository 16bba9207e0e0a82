#include "command_table.h"
#include "course/in_game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/highlight_mask.h"
#include "engine/ui/pointer.h"
#include "framework/constants.h"
#include "framework/service.h"
#include "play_command.h"
#include "screen_reader.h"
#include "screens/outgame/upgrade/base_upgrade_cell.h"
#include "services/home_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"

namespace brisquel::drive {
namespace {

using Names = std::vector<std::string>;

const Names HomeStart{"StartBtn", "SquareStartBtn"};
const Names ResultExits{"NextBtn", "SimpleNextBtn", "LoseNextBtn"};
/// Past a pack, a new card, the ranking and the league.
const Names PanelExits{"TouchBtn", "NextBtn", "CloseButton", "CloseBtn"};
const Names TutorialTargets{"UpgradeBtn", "GetPackBtn"};

/// How long a screen must be left alone before it counts as having nothing more to show.
constexpr double CalmSeconds = 1;
/// How long a card celebrates its new level.
constexpr double UpgradeSeconds = 2;
/// More taps than any return from a race takes.
constexpr int MostTaps = 60;

bool IsInHomeScene() {
    return Scenes::ActiveName() == GlobalSceneName::Home;
}

bool IsAtHome() {
    return IsInHomeScene() && FindTappableButton(HomeStart);
}

void PassStartPanel(Driver& driver) {
    Await(driver, "the race scene", [] { return Scenes::ActiveName() == GlobalSceneName::HybridInGame; });
    Await(driver, "the start", [] { return InGameManager::I()->IsPlaying() || FindTappableButton({"StartBtn"}); });
    if (InGameManager::I()->IsPlaying()) return;
    driver.RunFor(CalmSeconds);
    driver.TapButton({"StartBtn"});
}

// The first stages go home without a result screen.
void LeaveRace(Driver& driver) {
    const Ref<InGameManager> race = InGameManager::I();
    Await(driver, "the result", [race] { return !race || FindTappableButton(ResultExits); });
    if (race) driver.TapButton(ResultExits);
    Await(driver, "the home scene", [race] { return !race; });
}

/// What a player who wants no videos would tap next; nothing while there is only waiting or starting to do.
std::optional<TappableButton> NextStep() {
    if (auto exit = FindTappableButton(PanelExits)) return exit;
    if (HighlightMask::Open()) return FindTappableButton(TutorialTargets);
    return IsAtHome() ? std::nullopt : FindTappableButton({"HomeTab"});
}

/// Goes through whatever comes up, until the home tab is at rest.
void SettleAtHome(Driver& driver) {
    for (int taps = 0; taps < MostTaps; ++taps) {
        driver.RunFor(CalmSeconds);
        if (const std::optional<TappableButton> step = NextStep()) {
            driver.Tap(step->point);
        } else if (IsAtHome()) {
            return;
        }
    }
    throw Failure("the home screen does not come to rest; " + DescribeScreen());
}

// The button of a card on special offer takes taps too, but leads elsewhere.
const Button* FindAffordableUpgrade() {
    for (const BaseUpgradeCell* cell : Scenes::FindAll<BaseUpgradeCell>()) {
        const Object& card = cell->GetObject();
        const Button* button = card.Find("UpgradeBtn")->Get<Button>();
        if (button->IsInteractable() && !card.Find("SpecialOffer")->IsActiveInHierarchy()) return button;
    }
    return nullptr;
}

void ScrollTowards(Driver& driver, const Button& button) {
    constexpr float Stroke = 150;
    const Vec2 middle = GlobalParameter::ScreenSize / 2.0f;
    driver.Drag(middle, middle + Vec2(0, button.Rect().WorldCenter().y < middle.y ? Stroke : -Stroke));
}

void BuyUpgrades(Driver& driver) {
    const HomeService& home = *Service::Home();
    if (!home.IsShowUpgradeNoti || Service::HybridPlayer()->CurrentStageNum() < home.GetUpgradeUnlockStageNum()) return;
    driver.TapButton({"UpgradeTab"});
    for (int taps = 0; taps < MostTaps; ++taps) {
        driver.RunFor(UpgradeSeconds);
        const Button* button = FindAffordableUpgrade();
        if (!button) break;
        const std::optional<Vec2> point = Pointer::FindPointOn(*button);
        point ? driver.Tap(*point) : ScrollTowards(driver, *button);
    }
    SettleAtHome(driver);
}

RaceReport PlayRace(Driver& driver) {
    SettleAtHome(driver);
    driver.TapButton(HomeStart);
    PassStartPanel(driver);
    const HybridStageService& run = *Service::HybridStage();
    RaceReport report{.stage = run.CurrentStageDto().Id,
                      .type = std::string(EnumExt::Name(run.CurrentStageType())),
                      .outcome = RunRace(driver)};
    LeaveRace(driver);
    SettleAtHome(driver);
    BuyUpgrades(driver);
    return report;
}

}  // namespace

PlayFlow HybridPlayFlow() {
    return {.mode = "hybrid", .isReady = IsInHomeScene, .playRace = PlayRace};
}

}  // namespace brisquel::drive
