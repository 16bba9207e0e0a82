/*
 * Moves the race from state to state and does what each change calls for. SetInGameState stores
 * the state first and then runs the action for a start, a win or a loss. A start is timed and
 * reported, while both endings publish their result after a delay. The typed messages go out only
 * when the test service reports a hybrid race.
 */
#include "course/in_game_manager.h"

#include "course/race_feedback.h"
#include "engine/core/broker.h"
#include "framework/constants.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "platform/ab_test_service.h"
#include "platform/analytics_service.h"
#include "services/player_service.h"
#include "services/stage_service.h"

namespace brisquel {
namespace {

constexpr float ClearDelay = 1;
constexpr float GameOverDelay = 2;

template <class Message>
void PublishIfHybrid(Message message) {
    if (Service::ABTest()->IsHybrid()) Broker::Publish(message);
}

void PublishResult(std::string eventName, HybridResultType result) {
    Broker::Publish(eventName);
    PublishIfHybrid(result);
}

}  // namespace

void InGameManager::SetInGameState(InGameState state) {
    // This must be read before the state is set, because IsPlaying looks at the stored state.
    // Going from Playing through GoalGimmick to Win therefore announces the goal once, at
    // GoalGimmick.
    const bool hasArrived = IsPlaying() && (state == InGameState::GoalGimmick || state == InGameState::Win);
    _currentInGameState.Set(state);
    if (hasArrived) PublishIfHybrid(InGameEventType::ReachGoal);
    if (state == InGameState::Playing) StartAction();
    if (state == InGameState::Win) ClearAction();
    if (state == InGameState::Lose) LoseAction();
}

void InGameManager::AnnouncePassedGimmick() const {
    if (IsPlaying()) PublishIfHybrid(InGameEventType::PassGimmick);
}

void InGameManager::StartAction() {
    if (KDPopupManager* popups = KDPopupManager::I()) popups->HideWallet();
    Service::Stage()->SetStartTime();
    // Starting the same order again sends no second start event, as its id matches the stored one.
    // The start time above is set in either case.
    if (!_order || _order->Id == Service::Player()->LastSendStartOrderId()) return;
    Service::Player()->SetLastSendStartOrderId(_order->Id);
    Service::Analytics()->SendStartEvent(_order->Id);
}

void InGameManager::ClearAction() {
    // The play time is taken at the win itself, so the delay before the result isn't counted.
    Service::Stage()->SetPlayTime();
    After(ClearDelay, [] { PublishResult(GlobalEventName::Clear, HybridResultType::Clear); });
}

void InGameManager::LoseAction() {
    RaceFeedback::SetWalking(false);
    After(GameOverDelay, [] { PublishResult(GlobalEventName::GameOver, HybridResultType::Lose); });
}

}  // namespace brisquel
