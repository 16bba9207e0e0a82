/*
 * Drives a race from its set-up to its result. Awake resets what outlives a scene, and Init picks
 * the stage, builds the characters and the course, and may start the race at once. A broker
 * message later reports the result; OnResult does the bookkeeping right away and leaves the panels
 * and the next scene load to a task. The rows in _model are copies, so they still describe the
 * raced stage after the player has moved on.
 */
#include "screens/race/normal/in_game_presenter.h"

#include "course/character_manager.h"
#include "course/in_game_manager.h"
#include "course/race_feedback.h"
#include "course/stage_manager.h"
#include "engine/core/broker.h"
#include "engine/core/time.h"
#include "framework/constants.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "platform/ab_test_service.h"
#include "platform/ad_service.h"
#include "platform/analytics_service.h"
#include "platform/review_service.h"
#include "racer/character_presenter.h"
#include "screens/normal_mode.h"
#include "screens/race/normal/home_panel.h"
#include "screens/race/normal/in_game_view.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/stage_service.h"

namespace brisquel {
namespace {

/// A stage that was lost is raced again. Without any stages, the player is alone on an empty course.
InGameModel ChooseRace() {
    StageService& stages = *Service::Stage();
    const StageOrderDTO order = stages.GetStageOrderDTOByPlayerStageNum(Service::Player()->CurrentStageNum());
    // GameOverAction leaves NowStageDTO set, which is how a lost stage is found again here. The
    // queue is set only for a newly chosen stage.
    if (!stages.NowStageDTO) {
        stages.NowStageDTO = stages.GetUnlockStageDTOByOrder(order);
        if (!stages.NowStageDTO) return {order, {.NpcIdList = "0"}};
        stages.SetStageQueue(*stages.NowStageDTO);
    }
    return {order, *stages.NowStageDTO};
}

bool IsAutoNext() {
    return Service::ABTest()->IsAutoNextStage();
}

}  // namespace

void InGamePresenter::Awake() {
    // The last scene may have ended in a video, with time standing still, or in mid-stride.
    Time::SetScale(1);
    RaceFeedback::SetWalking(false);
    // Ready must come before Init, because the auto-next variant can set Playing inside Init and
    // would be undone by a later reset.
    InGameManager::I()->SetInGameState(InGameState::Ready);
    Service::Stage()->BonusRate = 1;
    Service::Ad()->ShowBannerBottom();
    KDPopupManager::I()->ShowWallet();
    Init();
}

// The order matters at the end: BindProgress asks for the player's presenter, so the characters
// must exist, and it must listen before ChooseAutoStart, which may set Playing at once.
void InGamePresenter::Init() {
    _model = ChooseRace();
    _view->Init();
    InGameManager::I()->SetCurrentStageOrder(_model.Order);
    Bind();

    CharacterManager::I()->CreateCharacters(_model.Stage.NpcIdList);
    StageManager::I()->CreateStage(_model.Stage.Id);
    CharacterManager::I()->InitCharacters();

    if (Service::Param()->IsOn("show_ingame_progress")) BindProgress();
    if (IsAutoNext()) ChooseAutoStart();
}

void InGamePresenter::Bind() {
    Broker::Subscribe<std::string>(*this, [this](const std::string& message) { OnResult(message); });
}

void InGamePresenter::BindProgress() {
    InGameManager::I()->CurrentInGameState().OnChange(*this, [this](InGameState state) {
        if (state == InGameState::Playing) _view->ShowStageProgress();
    });
    // Without a player presenter the gauge is simply not followed.
    if (CharacterPresenter* player = CharacterManager::I()->GetPlayerPresenter())
        player->Model().FieldLevel.OnChange(*this, [this](int level) { _view->ChangeProgressGage(level); });
}

// Returning early keeps the overlay. Coming back from the skin screen does so for a single load,
// as the exchange clears the flag while reading it.
void InGamePresenter::ChooseAutoStart() {
    if (std::exchange(Service::Stage()->ReturnHomeFromSkin, false)) return;
    if (Service::Param()->IsOn("show_auto_first_home")) {
        ShowHomePanel();
    } else {
        StartWithoutHome(true);
    }
}

// Shows nothing itself: it either leaves the overlay alone, after a return from a race or on the
// first stage since launch, or starts the race without it.
void InGamePresenter::ShowHomePanel() {
    if (std::exchange(Service::Stage()->ReturnHomeFromInGame, false)) return;
    if (!Service::Stage()->IsFirstStageAfterLaunch) StartWithoutHome(false);
}

// Does for an automatic start what HomePanel::StartRace does for a tap, except that
// IsFirstStageAfterLaunch stays untouched.
void InGamePresenter::StartWithoutHome(bool withSettings) {
    _view->HideHomePanel();
    _view->GetHomePanel().ShowInGameStageText();
    InGameManager::I()->SetInGameState(InGameState::Playing);
    if (withSettings) KDPopupManager::I()->ShowSetting();
    _view->GetHomePanel().ShowHomeReturnBtn();
}

void InGamePresenter::OnResult(const std::string& message) {
    const bool isClear = message == GlobalEventName::Clear;
    // Other messages on this channel must be dropped before the flag below is raised, or they
    // would use up the one result.
    if (!isClear && message != GlobalEventName::GameOver) return;
    // Only the first result counts: a GameOver that follows a Clear is ignored.
    if (std::exchange(_hasResult, true)) return;
    if (isClear) {
        ClearAction();
        Run(IsAutoNext() ? AutoNextCoroutine() : ClearAsync());
    } else {
        GameOverAction();
        Run(GameOverAsync());
    }
}

// Runs in full before any panel is shown, so the progress does not depend on how the player leaves
// the panels. The batch lives to the end of the method and spans all the updates.
void InGamePresenter::ClearAction() {
    const SaveBatch batch;
    Service::Review()->IncreaseClearCountForReview();
    Service::Stage()->ResetNowStage();
    Service::Player()->AddToPlayerNormalSkinParamCount(_model.Order.NormalSkinParameter);
    Service::Player()->AddToPlayerItemParamCount(_model.Order.ItemParameter);
    NormalMode::AdvanceStage();
}

void InGamePresenter::GameOverAction() {
    ++Service::Stage()->GameOverCount;
    Service::Analytics()->SendLoseEvent(Service::Player()->CurrentStageNum());
}

Task InGamePresenter::ClearAsync() {
    co_await _view->ShowClearPanel(_model.Order);
    co_await _view->ShowNormalSkinPopup();
    _view->ShowReviewPopup();
    co_await NextFrame();
    Scenes::Load(GlobalSceneName::InGame);
}

// In the auto-next variant nothing is awaited, so the task goes straight to the load.
Task InGamePresenter::GameOverAsync() {
    if (!IsAutoNext()) {
        co_await _view->ShowGameOverPanel(_model.Order);
        co_await NextFrame();
    }
    Scenes::Load(GlobalSceneName::InGame);
}

Task InGamePresenter::AutoNextCoroutine() {
    // No clear panel appears on this path, so the coins are credited here. Awake has put the bonus
    // rate back to 1, so it differs only if something raised it during this race.
    Service::Player()->AddCoin(NormalMode::ScaleCoins(_model.Order.Coin, Service::Stage()->BonusRate));
    if (Service::Param()->IsOn("show_auto_skin_popup")) co_await _view->ShowNormalSkinPopup();
    _view->ShowReviewPopup();
    Scenes::Load(GlobalSceneName::InGame);
}

}  // namespace brisquel
