/*
 * Shows the panels of a race, counts it in and waits on its result screen. Init chooses between
 * the time panel and the common panel, and the hide and refresh calls are passed on to them. Both
 * result coroutines open the result panel, start its animation and wait for _hasLeftResult, which
 * the button handlers set. That flag isn't lowered again, so a view serves a single result.
 */
#include "screens/race/hybrid/hybrid_in_game_view.h"

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/popup/opening.h"
#include "framework/service.h"
#include "screens/race/hybrid/hybrid_result_panel.h"
#include "screens/race/hybrid/in_game_panels.h"
#include "services/hybrid_in_game_service.h"
#include "services/hybrid_stage_service.h"

namespace brisquel {
namespace {

constexpr std::array CountDownSteps{"3", "2", "1", "GO!!"};
// Four steps of 0.8 seconds hold the start back for 3.2 seconds.
constexpr float CountDownStepSeconds = 0.8f;

}  // namespace

void HybridInGameView::Init() {
    if (Service::HybridInGame()->IsTimeLimitStage()) {
        _timePanel->GetObject().SetActive(true);
        _timePanel->Init();
    } else {
        _commonPanel->GetObject().SetActive(true);
        _commonPanel->Init();
        if (Service::HybridStage()->CurrentStageType() == HybridStageType::Live) _commonPanel->ActiveRankText();
    }
    if (Service::HybridInGame()->IsShowStartRewardPanel()) _startPanel->SetActive(true);
}

Button& HybridInGameView::StartBtn() const {
    return *_startBtn;
}

Task HybridInGameView::StartCountDown() {
    _countDownText->GetObject().SetActive(true);
    for (const char* step : CountDownSteps) {
        _countDownText->SetText(step);
        co_await WaitSeconds(CountDownStepSeconds);
    }
    _countDownText->GetObject().SetActive(false);
}

Task HybridInGameView::ShowClearPanel() {
    OpenResult(true, HybridResultPanel::IsSimple() ? _resultPanel->SimpleNextBtn() : _resultPanel->NextBtn());
    // The second way out: once the roulette has paid, the panel hides the next button and reports
    // the tap on its replacement through NextAction.
    _resultPanel->NextAction.Subscribe(*this, [this] { _hasLeftResult = true; });
    // The animation isn't awaited here; this coroutine ends on the player's tap alone.
    Opening::Of(_resultPanel->GetObject()).Hold(Run(_resultPanel->ClearAnimation()));
    co_await WaitUntil([this] { return _hasLeftResult; });
}

Task HybridInGameView::ShowLosePanel() {
    OpenResult(false, _resultPanel->LoseNextBtn());
    Opening::Of(_resultPanel->GetObject()).Hold(Run(_resultPanel->LoseAnimation()));
    co_await WaitUntil([this] { return _hasLeftResult; });
}

void HybridInGameView::OpenResult(bool isClear, Button& nextButton) {
    // Init makes the groups transparent and the buttons unresponsive, so it comes before the panel
    // is made active.
    _resultPanel->Init(isClear);
    _resultPanel->GetObject().SetActive(true);
    nextButton.Clicked().Subscribe(*this, [this] {
        // Paid before the flag is raised, because the presenter loads Home when the wait ends. A
        // second tap pays nothing more.
        _resultPanel->GrantOnce();
        _hasLeftResult = true;
    });
}

void HybridInGameView::HideHomeReturnBtn() {
    // Both panels are told, although Init shows only one, so callers needn't know the stage's
    // type.
    _commonPanel->HideHomeReturnBtn();
    _timePanel->HideHomeReturnBtn();
}

void HybridInGameView::HideRankText() {
    _commonPanel->HideRankText();
}

void HybridInGameView::RefreshCommonPanel(int coinCount, int stoneCount) {
    _commonPanel->Refresh(coinCount, stoneCount);
}

void HybridInGameView::RefreshTimePanel(int remainTime) {
    _timePanel->Refresh(remainTime);
}

void HybridInGameView::RefreshRank(std::string rankStr) {
    _commonPanel->RefreshRankText(std::move(rankStr));
}

}  // namespace brisquel
