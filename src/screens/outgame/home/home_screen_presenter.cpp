/*
 * Runs the Home tab and decides what follows each way into and out of it. A return from a race
 * with stones plays the after-race sequence, and any other refresh brings the blocks in. A start
 * tap picks the stage, prepares the services, then covers the screen and loads the race. One-shot
 * flags in the services carry news between screens and are cleared as they are read.
 */
#include "screens/outgame/home/home_screen_presenter.h"

#include <utility>

#include "engine/core/broker.h"
#include "engine/ui/button.h"
#include "framework/constants.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/service.h"
#include "framework/ui_extensions.h"
#include "platform/ab_test_service.h"
#include "platform/analytics_service.h"
#include "screens/outgame/after_race/after_race_sequence.h"
#include "screens/outgame/home/home_panels.h"
#include "screens/outgame/home/home_screen_view.h"
#include "screens/outgame/matching/matching_panel.h"
#include "screens/outgame/shell/home_messages.h"
#include "services/chara_service.h"
#include "services/exp_service.h"
#include "services/garden_service.h"
#include "services/home_service.h"
#include "services/hybrid_in_game_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

bool SkipsMatching() {
    constexpr int NinjaId = 2;
    return Service::HybridParam()->IsOn("is_skip_matching_until_unlock_ninja") &&
           !Service::Chara()->IsUnlockChara(NinjaId);
}

void ChooseStage() {
    // The flag is used up even where bonus stages are turned off, so it cannot bring one on at a
    // later start.
    const bool hasEarnedBonus = std::exchange(Service::HybridInGame()->IsAfterGardenLevelUp, false);
    if (hasEarnedBonus && !Service::HybridParam()->IsOn("is_skip_bonus_stage")) {
        Service::HybridStage()->SetBonusStage();
    } else {
        Service::HybridStage()->SetStage();
    }
}

/// A stage is reported once, however often it is tried.
void SendStartEvent() {
    HybridPlayerService& player = *Service::HybridPlayer();
    if (Service::HybridStage()->CurrentStageType() == HybridStageType::Bonus) {
        // The garden has already gone up a level when a bonus stage is earned, so the level just
        // completed is sent: on reaching 4, it is 3.
        Service::Analytics()->SendHybridBonusStartEvent(player.GardenLevel() - 1);
    } else if (player.CurrentStageNum() != player.LastSendStartStateNum()) {
        player.SetLastSendStartStageNum(player.CurrentStageNum());
        Service::Analytics()->SendHybridStartEvent(player.CurrentStageNum());
    }
}

}  // namespace

void HomeScreenPresenter::Init() {
    _view = GetObject().Get<HomeScreenView>();
    _view->Init();
    Bind();
    SetEvents();
}

void HomeScreenPresenter::Refresh() {
    _view->Refresh();
    const bool isBackFromRace = std::exchange(Service::HybridInGame()->IsReturnFromGame, false);
    if (isBackFromRace && Service::HybridStage()->CurrentStoneCount >= 1) {
        _view->ActivateHeaderBtn(false);
        _view->ActivateFooter(false);
        Run(_afterRace->Play());
    } else {
        // A return without stones comes here as well. The flag is read only on this branch, so one
        // raised before an after-race sequence waits for the next plain refresh.
        _view->Animation(std::exchange(Service::Home()->IsNotAnimation, false) ? 0 : HomeScreenView::SlideSeconds);
    }
}

void HomeScreenPresenter::Bind() {
    Broker::Subscribe(*this, RefreshType::Home, [this] { Refresh(); });
}

void HomeScreenPresenter::SetEvents() {
    ButtonExtension::OnClick(_view->ActiveStartBtn(), *this, [this] { StartAction(); });
    _view->ClassicBtn().Clicked().Subscribe(*this, [this] { LeaveForNormalMode(); });
}

void HomeScreenPresenter::StartAction() {
    // Shared by both exits, so the first tap on either wins. Nothing here lowers it again, as each
    // path ends in loading a scene.
    if (std::exchange(_isLeaving, true)) return;
    GAM::I()->PlaySE(HybridSeName::StartTap);
    // Must come before the start event, which reads the stage type.
    ChooseStage();
    Service::Garden()->SetTargetGardenPath();
    Service::HybridPlayer()->PrevStarCount = Service::HybridPlayer()->Star();
    Service::Exp()->IsLevelUp = false;
    if (!SkipsMatching()) Broker::Publish(MainScreenEventType::StartGame);
    SendStartEvent();
    Run(StartRace());
}

Task HomeScreenPresenter::StartRace() {
    constexpr float MatchedSeconds = 2;
    if (SkipsMatching()) {
        co_await _loadMatchingPanel->ShowAnimation();
    } else {
        _matchingPanel->Init();
        co_await _matchingPanel->MatchingAnimation();
        co_await WaitSeconds(MatchedSeconds);
    }
    // The music plays on behind the cover and is stopped only when the race is about to load.
    GAM::I()->StopOutGameBGM();
    Scenes::Load(GlobalSceneName::HybridInGame);
}

void HomeScreenPresenter::LeaveForNormalMode() {
    if (std::exchange(_isLeaving, true)) return;
    Service::ABTest()->SetForceHybrid(false);
    GAM::I()->ForceStopOutGameBgm();
    Scenes::Load(GlobalSceneName::InGame);
}

}  // namespace brisquel
