/*
 * Holds a racer idle until the race state turns to Playing, then names it, applies its start
 * bonuses and switches it to Normal. The two bonuses are independent: one gives the player snow,
 * the other gives any marked racer a timed speed-up.
 */
#include "racer/states/waiting_states.h"

#include "course/field.h"
#include "course/in_game_manager.h"
#include "framework/service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/stage_service.h"

namespace brisquel {

void ReadyState::OnStart() {
    _animator->Play(AnimatorStateName::Idle);
    const InGameManager* race = InGameManager::I();
    if (!race) return;
    _raceStart = race->CurrentInGameState().OnChange(*this, [this](InGameState state) {
        if (state != InGameState::Playing) return;
        // Cancelled before the start, so a later return to Playing can't start this racer again.
        _raceStart.Cancel();
        StartRace();
    });
}

void ReadyState::StartRace() {
    if (_model->IsPlayer) _model->CharacterName = Service::Player()->PlayerName();
    _view->SetPlayerName(_model->CharacterName);
    if (_model->IsPlayer) ApplyBoostStart();
    // The mark is cleared as it is read, so it gives one boost only.
    if (std::exchange(_model->IsStartBoost, false)) ApplyStartBoost();
    _model->SetState(CharacterStateType::Normal);
    // A stage without content rows starts on its goal field, which would never be arrived at.
    if (_model->IsPlayer && _model->CurrentField->IsGoal()) AfterFrames(1, [this] { EnterGoal(); });
}

void ReadyState::ApplyBoostStart() {
    if (!Service::Stage()->IsBoostStart) return;
    const int count = Service::Param()->GetInt("boost_start_snow_count");
    _view->SetSnowBallScale(count);
    _model->SetSnowCount(count);
    // Used up here; the next race needs it set again.
    Service::Stage()->IsBoostStart = false;
}

void ReadyState::ApplyStartBoost() {
    _model->IsBoosting = true;
    _view->ShowSpeedUp(true);
    After(Service::HybridParam()->GetParam("boost_start_speed_up_time"), [this] {
        _model->IsBoosting = false;
        // Asked again after the flag is cleared, so the effect stays on if the racer is still sped
        // up for another reason.
        _view->ShowSpeedUp(_model->IsSpeedUp());
    });
}

}  // namespace brisquel
