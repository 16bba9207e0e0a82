/*
 * Fills the overlays shown during a hybrid race and handles the button that goes home. Each
 * derived Init first runs the base Init, which wires that button and lets a parameter decide
 * whether it shows. After that the panels poll nothing: their numbers change through calls to
 * Refresh.
 */
#include "screens/race/hybrid/in_game_panels.h"

#include <utility>

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/constants.h"
#include "framework/kd_audio_manager.h"
#include "framework/service.h"
#include "platform/analytics_service.h"
#include "services/exp_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

constexpr int HurrySeconds = 10;
constexpr Color HurryColor{1, 0, 0, 1};

}  // namespace

void BaseInGamePanel::Init() {
    _homeReturnBtn->Clicked().Subscribe(*this, [this] { ReturnHome(); });
    _homeReturnBtn->GetObject().SetActive(Service::HybridParam()->IsOn("is_show_home_return_btn"));
}

void BaseInGamePanel::HideHomeReturnBtn() {
    _homeReturnBtn->GetObject().SetActive(false);
}

void BaseInGamePanel::ReturnHome() {
    // The flag is set and tested in one step, so a second tap before the scene changes neither
    // reports again nor skips another stage.
    if (std::exchange(_isLeaving, true)) return;
    GAM::I()->StopInGameBGM();
    // Sent before the number moves on, so that the event names the stage being left.
    Service::Analytics()->SendHybridReturnEvent(Service::HybridPlayer()->CurrentStageNum());
    Service::HybridPlayer()->InCreaseCurrentStageNum();
    Scenes::Load(GlobalSceneName::Home);
}

void InGameCommonPanel::Init() {
    BaseInGamePanel::Init();
    Refresh(0, 0);
    if (ExpService::IsEnabled()) _stoneGroup->SetActive(false);
}

void InGameCommonPanel::ActiveRankText() {
    _rankText->GetObject().SetActive(true);
}

void InGameCommonPanel::HideRankText() {
    _rankText->GetObject().SetActive(false);
}

void InGameCommonPanel::Refresh(int coinCount, int stoneCount) {
    _coinText->SetText(std::to_string(coinCount));
    _stoneText->SetText(std::to_string(stoneCount));
}

void InGameCommonPanel::RefreshRankText(std::string rank) {
    _rankText->SetText(std::move(rank));
}

std::string InGameTimePanel::GetTimeStr(int time) {
    // A time below zero shows as 00:00. For 135, 135 / 60 gives 2 and 135 % 60 gives 15, so the
    // text is "02:15".
    const int seconds = std::max(time, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void InGameTimePanel::Init() {
    BaseInGamePanel::Init();
    _timeText->SetText(GetTimeStr(Service::HybridStage()->LimitTime));
}

void InGameTimePanel::Refresh(int time) {
    _timeText->SetText(GetTimeStr(time));
    // Nothing here turns the colour back, so the text stays red even if a later call brings more
    // time.
    if (time <= HurrySeconds) SetTimerRed();
}

void InGameTimePanel::SetTimerRed() {
    _timeText->SetColor(HurryColor);
}

}  // namespace brisquel
