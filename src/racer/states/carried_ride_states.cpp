/*
 * Takes a racer through a ride in a gondola or lift. Entering the state shuts the door and starts
 * Board, which glides the racer to the centre and then hands over to Carry, where gondola and lift
 * differ. Once the ride reports the carry complete, OnUpdate lets the racer walk forward, and
 * touching the ride's end leads to the next field.
 */
#include "racer/states/carried_ride_states.h"

#include "course/gimmicks/base_gimmick.h"
#include "course/in_game_tag_name.h"
#include "course/rides/carried_rides.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "framework/service.h"
#include "racer/character_input.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

constexpr float BoardSeconds = 0.3f;
/// A gondola tuned to stand still would hold its racer for ever.
constexpr float SlowestCarrySpeed = 0.5f;

}  // namespace

void CarriedRideState::Init(const StateArguments& arguments, CharacterStateType type) {
    BaseState::Init(arguments, type);
    // Listens to Stayed rather than to a single entry, so a racer already at the end when the
    // carry completes still gets through.
    Listen(Body().Stayed(), InGameTagName::End, [this](Object& end) {
        if (!Ride().IsCompleteCarry() || !end.IsWithin(Ride().EndTransform())) return;
        // Done before the next field is entered, after which Ride() may no longer mean this ride.
        Ride().EndTransform().SetActive(false);
        EnterNextField();
    });
}

void CarriedRideState::OnStart() {
    Ride().CloseEnterDoor();
    Run(Board());
}

void CarriedRideState::OnUpdate(Vec2 direction) {
    if (!Ride().IsCompleteCarry()) return;
    if (!HasInput(direction)) return _animator->PlayWholeBody(AnimatorStateName::Idle);
    // Sideways input also walks straight ahead at full speed: (1, 0) passes the test, and only
    // Axis::Forward is used.
    if (direction.y >= 0) _controller->Move(Axis::Forward * _model->GetMovingSpeed("move_speed") * Time::Delta());
    _animator->PlayRunning(_model->HasSnow());
}

CarriedRide& CarriedRideState::Ride() const {
    // The cast checks nothing: it relies on EnterAfterGimmick having picked this state by the
    // ride's own type.
    return static_cast<CarriedRide&>(*_model->CurrentGimmick->AfterGimmick());
}

Task CarriedRideState::Board() {
    co_await Tweens::Move(*_transform, Ride().GetCenterPosition(), BoardSeconds);
    _animator->PlayWholeBody(_model->HasSnow() ? AnimatorStateName::Gondora : AnimatorStateName::Idle);
    if (_model->HasSnow()) _view->SetGondoraSnowBallPosition();
    co_await Carry();
}

void GondoraState::Init(const StateArguments& arguments, CharacterStateType type) {
    CarriedRideState::Init(arguments, type);
    _carrySpeed = std::max(Service::Param()->GetParam("gondora_speed"), SlowestCarrySpeed);
}

void GondoraState::OnUpdate(Vec2 direction) {
    CarriedRideState::OnUpdate(direction);
    if (!_isCarrying) return;
    const float risen = static_cast<Gondora&>(Ride()).UpGroundPosition(_carrySpeed * Time::Delta());
    _controller->Move(Axis::Up * risen);
}

void GondoraState::OnEnd() {
    // The state object is used again, and a flag left set would lift the racer during its next
    // boarding.
    _isCarrying = false;
    CarriedRideState::OnEnd();
}

Task GondoraState::Carry() {
    _isCarrying = true;
    co_await WaitUntil([this] { return Ride().IsCompleteCarry(); });
    _isCarrying = false;
    _animator->Play(AnimatorStateName::Idle);
    _view->SetNormalSnowBallPosition(_model->SnowCount.Value());
}

void LiftState::OnEnd() {
    CarriedRideState::OnEnd();
    // Still attached here only if the state ended before Carry was done.
    if (_transform->Parent()) _transform->SetParent(nullptr);
}

Task LiftState::Carry() {
    const Ref<BaseLift> lift = static_cast<BaseLift&>(Ride());
    _transform->SetParent(&lift->BoxTrn());
    co_await lift->CarryLift();
    _transform->SetParent(nullptr);
    lift->OpenExitDoor();
}

}  // namespace brisquel
