#pragma once

#include "engine/core/task.h"
#include "racer/states/base_state.h"

namespace brisquel {

class CarriedRide;

/// Stepping into a box, being carried in it, and walking out at the other end.
class CarriedRideState : public BaseState {
public:
    void Init(const StateArguments& arguments, CharacterStateType type) override;
    void OnStart() override;
    void OnUpdate(Vec2 direction) override;
    void OnEnd() override { CancelRoutines(); }

protected:
    CarriedRide& Ride() const;
    /// Takes over once the racer stands in the box.
    virtual Task Carry() = 0;

private:
    Task Board();
};

class GondoraState : public CarriedRideState {
public:
    void Init(const StateArguments& arguments, CharacterStateType type) override;
    void OnUpdate(Vec2 direction) override;
    void OnEnd() override;

private:
    Task Carry() override;

    float _carrySpeed = 0;
    bool _isCarrying = false;
};

class LiftState : public CarriedRideState {
public:
    void OnEnd() override;

private:
    Task Carry() override;
};

class UpperLiftState : public LiftState {};
class LowerLiftState : public LiftState {};

}  // namespace brisquel
