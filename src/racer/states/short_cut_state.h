#pragma once

#include "engine/core/task.h"
#include "racer/states/base_state.h"

namespace brisquel {

/// The player's run through a pair of portals into the next field, which it reaches with a full snowball.
class ShortCutState : public BaseState {
public:
    /// Called when the run is over, to take the racer out of this state.
    void RegisterOnFinishedMoving(std::function<void()> callback) { _onFinishedMoving = std::move(callback); }

    void OnStart() override { Run(Travel()); }
    void OnEnd() override;

private:
    Task Travel();
    void TurnTo(Vec3 target);
    Tween RunTo(Vec3 target);

    std::function<void()> _onFinishedMoving;
};

}  // namespace brisquel
