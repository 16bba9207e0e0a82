#pragma once

#include "engine/core/task.h"
#include "racer/states/base_state.h"

namespace brisquel {

/// A ride that takes no input, and ends with a jump onto the next field.
class ScriptedRideState : public BaseState {
public:
    void OnStart() override;
    void OnEnd() override { CancelRoutines(); }

protected:
    /// Up to the take-off.
    virtual Task Ride() = 0;
    /// From there to the landing.
    virtual Task Jump(Vec3 landing) = 0;
    Tween Glide(Vec3 to, float seconds);

private:
    Task RideAndLand();
};

class SkiJumpState : public ScriptedRideState {
private:
    Task Ride() override;
    Task Jump(Vec3 landing) override;
};

class TrolleyState : public ScriptedRideState {
public:
    void Init(const StateArguments& arguments, CharacterStateType type) override;
    void OnEnd() override;

private:
    Task Ride() override;
    Task Jump(Vec3 landing) override;
    void DropCar();

    float _firstDuration = 0;
    float _middleDuration = 0;
    float _lastDuration = 0;
    /// The car, while the racer has it.
    Ref<Object> _trolleyTrn;
    Tween _tilt;
};

}  // namespace brisquel
