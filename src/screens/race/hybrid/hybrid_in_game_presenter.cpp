/*
 * Drives one race from its setup to the return home. Awake prepares the view, the event handlers,
 * the characters and the stage, then starts a coroutine that offers a boost where there is one,
 * counts down and sets the state to Playing. During the race, events and the per-second or
 * per-frame handlers update the view, while the running totals stay in HybridStageService. The
 * first result to arrive does the bookkeeping and starts a closing coroutine, which ends by
 * loading Home.
 */
#include "screens/race/hybrid/hybrid_in_game_presenter.h"

#include <utility>

#include "course/camera_manager.h"
#include "course/character_manager.h"
#include "course/hybrid_in_game_utility.h"
#include "course/in_game_manager.h"
#include "course/stage_manager.h"
#include "engine/core/broker.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "framework/constants.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/numbers.h"
#include "framework/service.h"
#include "racer/character_presenter.h"
#include "screens/race/hybrid/hybrid_in_game_view.h"
#include "screens/race/hybrid/in_game_ranking_manager.h"
#include "screens/race/hybrid/race_books.h"
#include "screens/race/hybrid/start_reward_btn.h"
#include "services/hybrid_in_game_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

HybridStageType StageType() {
    return Service::HybridStage()->CurrentStageType();
}

void SetPlayerState(CharacterStateType state) {
    if (CharacterPresenter* player = CharacterManager::I()->GetPlayerPresenter()) player->Model().SetState(state);
}

void TimeUpAction() {
    InGameManager::I()->SetInGameState(InGameState::Lose);
    SetPlayerState(CharacterStateType::TimeUp);
}

// Running out of time is no defeat on a bonus stage: the player goes to Goal, and the race isn't
// set to Lose as it is in TimeUpAction.
void BonusTimeUpAction() {
    SetPlayerState(CharacterStateType::Goal);
}

}  // namespace

void HybridInGamePresenter::Awake() {
    Time::SetScale(1);
    InGameManager::I()->SetInGameState(InGameState::Ready);
    HybridInit();
    GAM::I()->StopOutGameBGM();
    GAM::I()->PlayInGameBGM();
}

void HybridInGamePresenter::HybridInit() {
    const HybridStageDTO& stage = Service::HybridStage()->CurrentStageDto();
    _view->Init();
    // Bound before the characters and the stage are created, so events raised during their
    // creation are already heard.
    Bind();
    CharacterManager::I()->HybridCreateCharacters(stage.NpcIdList);
    if (StageType() == HybridStageType::Bonus) {
        StageManager::I()->CreateHybridBonusStage(stage);
    } else {
        StageManager::I()->CreateHybridStage(stage);
    }
    CharacterManager::I()->InitCharacters();
    if (StageType() == HybridStageType::Live) InGameRankingManager::I()->Init();
    Run(GameStartAsync());
}

void HybridInGamePresenter::Bind() {
    Broker::Subscribe<HybridResultType>(*this, [this](HybridResultType result) { OnResult(result); });
    Broker::Subscribe(*this, InGameEventType::PassGimmick, [this] { PassGimmickAction(); });
    Broker::Subscribe(*this, InGameEventType::ReachGoal, [this] { ReachGoalAction(); });
    // Once the race is decided, leaving it would turn a loss into a skipped stage.
    InGameManager::I()->CurrentInGameState().OnChange(*this, [this](InGameState state) {
        if (state != InGameState::Ready && state != InGameState::Playing) _view->HideHomeReturnBtn();
    });
    if (StageType() == HybridStageType::Live) LiveBind();
    if (StageType() == HybridStageType::TimeAttack) TimeAttackBind();
    if (StageType() == HybridStageType::Bonus) BonusBind();
}

void HybridInGamePresenter::LiveBind() {
    EveryFrame([this] {
        if (!InGameManager::I()->IsPlaying()) return;
        _view->RefreshRank(HybridInGameUtility::GetRankStr(InGameRankingManager::I()->GetPlayerRanking()));
    });
}

void HybridInGamePresenter::TimeAttackBind() {
    TimerBind(TimeUpAction);
}

void HybridInGamePresenter::BonusBind() {
    TimerBind(BonusTimeUpAction);
}

// Ticks once a second but ignores ticks outside Playing, so the boost choice and the countdown
// cost no time. With two seconds left, one tick shows 1, and the next shows 0, stops the clock and
// calls onTimeUp.
void HybridInGamePresenter::TimerBind(void (*onTimeUp)()) {
    _model.CountTimeStream = Every(1, [this, onTimeUp] {
        if (!InGameManager::I()->IsPlaying()) return;
        // A reference, so the subtraction is stored in the service itself.
        int& seconds = Service::HybridStage()->LimitTime;
        seconds = SaturatingSubtract(seconds, 1);
        _view->RefreshTimePanel(seconds);
        if (seconds > 0) return;
        // BonusTimeUpAction doesn't change the race's state, so without this it could be called
        // again on the next tick.
        _model.CountTimeStream.Cancel();
        onTimeUp();
    });
}

Task HybridInGamePresenter::GameStartAsync() {
    co_await NextFrame();
    if (Service::HybridInGame()->IsShowStartRewardPanel()) co_await ChooseBoost();
    // Has to follow ChooseBoost, which stores the chosen type in HybridStageService.
    if (CharacterPresenter* player = CharacterManager::I()->GetPlayerPresenter()) player->CheckStartBoost();
    co_await CountDownAsync();
}

// Waits for either way out of the start panel. The start button only raises the flag and leaves
// StartBoostType as it was. A reward button stores its type before raising the flag, so the type
// is in place when the wait ends.
Task HybridInGamePresenter::ChooseBoost() {
    _view->StartBtn().Clicked().Subscribe(*this, [this] { _hasChosenBoost = true; });
    for (const Ref<StartRewardBtn>& button : _view->StartRewardBtns()) {
        button->OnClickSubscribe([this, boost = button->BoostType()] {
            Service::HybridStage()->StartBoostType = boost;
            _hasChosenBoost = true;
        });
    }
    co_await WaitUntil([this] { return _hasChosenBoost; });
    _view->HideStartPanel();
}

Task HybridInGamePresenter::CountDownAsync() {
    CameraManager::I()->ActivatePlayingCam();
    co_await _view->StartCountDown();
    // The clock and the rank display test IsPlaying, so they begin to act only from here.
    InGameManager::I()->SetInGameState(InGameState::Playing);
}

void HybridInGamePresenter::PassGimmickAction() {
    HybridStageService& run = *Service::HybridStage();
    run.CurrentCoinCount = SaturatingAdd(run.CurrentCoinCount, run.GetGimmickCoin());
    run.CurrentStoneCount = SaturatingAdd(run.CurrentStoneCount, run.GetGimmickStone());
    _view->RefreshCommonPanel(run.CurrentCoinCount, run.CurrentStoneCount);
}

void HybridInGamePresenter::ReachGoalAction() {
    // The state handler in Bind hides this button only when the state moves past Playing. Here it
    // goes at the goal, whatever the state is by then.
    _view->HideHomeReturnBtn();
    _view->HideRankText();
}

void HybridInGamePresenter::OnResult(HybridResultType result) {
    // Only the first result counts, so a race can't be booked twice or be both won and lost.
    if (std::exchange(_hasResult, true)) return;
    if (result == HybridResultType::Clear) {
        RaceBooks::ClearAction();
        Run(ClearAsync());
    } else {
        RaceBooks::LoseAction();
        Run(LoseAsync());
    }
}

Task HybridInGamePresenter::ClearAsync() {
    GAM::I()->StopInGameBGM();
    GAM::I()->PlaySE(HybridSeName::Clear);
    // With the parameter at 3, stage number 4 gives 3 and skips the panel, while 5 gives 4 and
    // shows it.
    if (Service::HybridPlayer()->CurrentStageNum() - 1 > Service::HybridParam()->GetInt("skip_result_stage")) {
        co_await _view->ShowClearPanel();
    } else {
        // The result panel normally pays the run as the player leaves it. Without the panel, the
        // run has to be paid here.
        RaceBooks::GrantRun();
    }
    Scenes::Load(GlobalSceneName::Home);
}

Task HybridInGamePresenter::LoseAsync() {
    GAM::I()->StopInGameBGM();
    // The run is paid by the panel's button before this wait ends, so no grant is needed here.
    co_await _view->ShowLosePanel();
    Scenes::Load(GlobalSceneName::Home);
}

}  // namespace brisquel
