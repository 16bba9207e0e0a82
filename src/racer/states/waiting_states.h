#pragma once

#include "racer/states/base_state.h"

namespace brisquel {

/// On the start line, until the race begins.
class ReadyState : public BaseState {
public:
    void OnStart() override;

private:
    void StartRace();
    void ApplyBoostStart();
    void ApplyStartBoost();

    Subscription _raceStart;
};

/// The player after the time has run out.
class TimeUpState : public BaseState {
public:
    void OnStart() override { _animator->PlayWholeBody(AnimatorStateName::Disappointed); }
};

/// Stands where it is and reacts to nothing.
class VoidState : public BaseState {};

}  // namespace brisquel
