#pragma once

#include <optional>

#include "course/in_game_state.h"
#include "data/master/stage_order.h"
#include "engine/core/observable.h"
#include "framework/kd_singleton_component.h"

namespace brisquel {

class DefenceShieldPanel;
class GoalRewardPanel;
class VictoryPanel;
class VirtualStick;

/// The state of the race in the current scene. A second after a win it publishes the `std::string` "Clear", and two
/// seconds after a loss "GameOver".
class InGameManager : public KDSingletonComponent<InGameManager> {
public:
    const Observable<InGameState>& CurrentInGameState() const { return _currentInGameState; }
    bool IsPlaying() const { return _currentInGameState.Value() == InGameState::Playing; }
    /// Tells the observers, and then does what belongs to entering the state, even if it is the same as before.
    void SetInGameState(InGameState state);

    /// Null in a hybrid race.
    const StageOrderDTO* Order() const { return _order ? &*_order : nullptr; }
    void SetCurrentStageOrder(const StageOrderDTO& order) { _order = order; }

    /// The player has left a field behind.
    void AnnouncePassedGimmick() const;

    Ref<VirtualStick> JoyStick() const { return _joyStick; }
    /// Null outside a hybrid race.
    Ref<brisquel::GoalRewardPanel> GoalRewardPanel() const { return _goalRewardPanel; }
    Ref<brisquel::DefenceShieldPanel> DefenceShieldPanel() const { return _defenceShieldPanel; }
    Ref<brisquel::VictoryPanel> VictoryPanel() const { return _victoryPanel; }

private:
    friend struct RaceRigBlueprint;
    friend struct GoalPanelsBlueprint;

    void StartAction();
    void ClearAction();
    void LoseAction();

    Ref<VirtualStick> _joyStick;
    Ref<brisquel::GoalRewardPanel> _goalRewardPanel;
    Ref<brisquel::DefenceShieldPanel> _defenceShieldPanel;
    Ref<brisquel::VictoryPanel> _victoryPanel;

    Observable<InGameState> _currentInGameState{InGameState::Ready};
    std::optional<StageOrderDTO> _order;
};

}  // namespace brisquel
