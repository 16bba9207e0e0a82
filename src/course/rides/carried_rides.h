#pragma once

#include "course/rides/base_after_gimmick.h"
#include "engine/core/task.h"

namespace brisquel {

/// A box that carries its racer to the height of the next field, where it walks out along +z.
class CarriedRide : public BaseAfterGimmick {
public:
    Object& BoxTrn() const { return *_boxTrn; }
    Object& EndTransform() const { return *_endTransform; }
    /// Where the racer stands as the carry begins.
    virtual Vec3 GetCenterPosition() const = 0;
    bool IsCompleteCarry() const { return _isCompleteCarry; }

    void CloseEnterDoor();
    void OpenExitDoor();

protected:
    using BaseAfterGimmick::BaseAfterGimmick;

    void CompleteCarry() { _isCompleteCarry = true; }

private:
    friend struct RideBlueprint;

    /// Unscaled, since a racer may become its child.
    Ref<Object> _boxTrn;
    /// Closed at an x scale of 1 and open at 0. The entry door starts open, the exit door closed.
    Ref<Object> _enterDoorTrn;
    Ref<Object> _exitDoorTrn;
    /// At the height of the next field. On or below it is the trigger tagged "End": at least 2 deep, and first touched
    /// about 0.5 beyond the ride's depth.
    Ref<Object> _endTransform;

    bool _isCompleteCarry = false;
};

/// Rises straight up by its height, with the racer in the middle of its depth.
class Gondora final : public CarriedRide {
public:
    Gondora() : CarriedRide(AfterGimmickType::Gondora) {}

    void Init(int charaId) override;
    Vec3 GetCenterPosition() const override;
    /// Raises the box, and returns by how much: at the top it stops, and opens its exit.
    float UpGroundPosition(float diff);

private:
    float _destHeight = 0;
};

/// Takes its box to a destination in a fixed time.
class BaseLift : public CarriedRide {
public:
    Vec3 GetCenterPosition() const override { return _boxCenterTrn->Position(); }
    Task CarryLift();

protected:
    using CarriedRide::CarriedRide;

private:
    friend struct RideBlueprint;

    /// Where the box goes: by the ride's height up or down, and any way along z. Not a child of the box.
    Ref<Object> _boxDestTrn;
    /// On the box's floor.
    Ref<Object> _boxCenterTrn;
};

class UpperLift final : public BaseLift {
public:
    UpperLift() : BaseLift(AfterGimmickType::UpperLift) {}
};

class LowerLift final : public BaseLift {
public:
    LowerLift() : BaseLift(AfterGimmickType::LowerLift) {}
};

}  // namespace brisquel
