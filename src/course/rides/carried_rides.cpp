/*
 * Moves the box of a ride and reports when the carry is complete. A gondola is raised step by step
 * by its caller, while a lift runs as one task of fixed length.
 */
#include "course/rides/carried_rides.h"

#include "engine/tween/tweens.h"

namespace brisquel {
namespace {

constexpr float DoorSeconds = 0.2f;
constexpr float LiftSeconds = 3;

void SlideDoor(Object& door, float width) {
    Tweens::Scale(door, WithX(door.LocalScale(), width), DoorSeconds).SetEase(Ease::Linear);
}

}  // namespace

void CarriedRide::CloseEnterDoor() {
    SlideDoor(*_enterDoorTrn, 1);
}

void CarriedRide::OpenExitDoor() {
    SlideDoor(*_exitDoorTrn, 0);
}

void Gondora::Init(int charaId) {
    CarriedRide::Init(charaId);
    // Measured from where the box is now, so the ride has to be in place before Init.
    _destHeight = BoxTrn().Position().y + Height();
}

Vec3 Gondora::GetCenterPosition() const {
    return GetObject().Position() + Axis::Forward * (Depth() / 2);
}

float Gondora::UpGroundPosition(float diff) {
    const Vec3 position = BoxTrn().Position();
    // Clamped to the top: at 9.9 of 10, a diff of 0.3 raises the box and returns only 0.1.
    const float height = std::min(position.y + diff, _destHeight);
    BoxTrn().SetPosition(WithY(position, height));
    if (height >= _destHeight && !IsCompleteCarry()) {
        CompleteCarry();
        OpenExitDoor();
    }
    return height - position.y;
}

// Unlike the gondola, a lift leaves its exit door to the caller.
Task BaseLift::CarryLift() {
    co_await Tweens::Move(BoxTrn(), _boxDestTrn->Position(), LiftSeconds).SetEase(Ease::Linear);
    CompleteCarry();
}

}  // namespace brisquel
