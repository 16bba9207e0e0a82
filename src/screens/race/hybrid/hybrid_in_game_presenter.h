#pragma once

#include "course/in_game_state.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace brisquel {

class HybridInGameView;

struct HybridInGameModel {
    /// The clock of a timed stage.
    Routine CountTimeStream;
};

/// Runs one race of the hybrid mode, from the load of "HybridInGame" to the load of "Home". The home tab has set the
/// stage up in `HybridStageService`, which also keeps the race's totals.
class HybridInGamePresenter : public Component {
private:
    friend struct HybridInGameBlueprint;

    void Awake() override;
    void HybridInit();
    void Bind();
    void LiveBind();
    void TimeAttackBind();
    void BonusBind();
    /// Counts the stage's seconds down while the race is on, and then calls `onTimeUp`.
    void TimerBind(void (*onTimeUp)());

    Task GameStartAsync();
    Task ChooseBoost();
    Task CountDownAsync();

    void PassGimmickAction();
    void ReachGoalAction();
    void OnResult(HybridResultType result);
    Task ClearAsync();
    Task LoseAsync();

    Ref<HybridInGameView> _view;
    HybridInGameModel _model;
    bool _hasChosenBoost = false;
    bool _hasResult = false;
};

}  // namespace brisquel
