/*
 * Carries the racer to the next field along a fixed path without input, by ski jump or by trolley.
 * OnStart runs one routine that works out the landing point, awaits the Ride of the concrete state
 * and then its Jump, and enters the next field last. The points of the path come from the current
 * gimmick's AfterGimmick, the timing from the model and the parameter service. The trolley also
 * holds its car and a tilt tween across these steps, and its OnEnd lets go of both wherever the
 * ride stopped.
 */
#include "racer/states/scripted_ride_states.h"

#include "course/field.h"
#include "course/gimmicks/base_gimmick.h"
#include "course/rides/scripted_rides.h"
#include "course/stage_manager.h"
#include "engine/tween/tweens.h"
#include "framework/service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

/// How far into the next field the racer lands.
constexpr float LandingDepth = 1;
constexpr float TakeOffFadeSeconds = 0.3f;

constexpr float RunUpSeconds = 0.8f;
constexpr float SkiSlopeLength = 10;
constexpr float SkiTableShare = 0.2f;
constexpr float SlowestSkiSpeed = 1;

constexpr Vec3 SeatOffset{0, 0.7f, -0.7f};
constexpr float VaultHeight = 3;
constexpr float VaultSeconds = 0.4f;
constexpr float DownhillPitch = 15;
constexpr float UphillPitch = -20;
constexpr float CarFlightSeconds = 0.5f;
constexpr float CarFallDepth = 100;
constexpr float CarFallSeconds = 4;

}  // namespace

void ScriptedRideState::OnStart() {
    Run(RideAndLand());
}

Task ScriptedRideState::RideAndLand() {
    // The landing is fixed before the ride moves the racer, so the jump comes down at the x it had
    // on entering. With the next field at z 50, it lands at z 51.
    const Vec3 nextField = StageManager::I()->FieldAt(_model->FieldLevel.Value() + 1)->GetObject().Position();
    const Vec3 landing(_transform->Position().x, nextField.y, nextField.z + LandingDepth);
    co_await Ride();
    co_await Jump(landing);
    EnterNextField();
}

Tween ScriptedRideState::Glide(Vec3 to, float seconds) {
    return Tweens::Move(*_transform, to, seconds).SetEase(Ease::Linear);
}

Task SkiJumpState::Ride() {
    const auto& skiJump = static_cast<SkiJump&>(*_model->CurrentGimmick->AfterGimmick());
    const Vec3 start = skiJump.JumpStartTrn().Position();
    const Vec3 middle = skiJump.MiddleTrn().Position();
    const Vec3 end = skiJump.EndTrn().Position();

    _animator->PlayRunning(_model->HasSnow());
    // Only the height snaps to the start point, which keeps the run-up level.
    _transform->SetPosition(WithY(_transform->Position(), start.y));
    co_await Glide(start, RunUpSeconds);

    _animator->Play(AnimatorStateName::SkiJump1);
    // The floor keeps the division below away from zero and bounds the ride. A speed of 5 gives 2
    // seconds on the slope and 0.4 on the table; 0.5 counts as 1 and gives 10 and 2.
    const float speed = std::max(_model->GetMovingSpeedAtGimmick("ski_jump_ski_speed"), SlowestSkiSpeed);
    const float slopeSeconds = SkiSlopeLength / speed;
    co_await Glide(middle, slopeSeconds);

    _animator->CrossFade(AnimatorStateName::SkiJump2, TakeOffFadeSeconds);
    co_await Glide(end, slopeSeconds * SkiTableShare);
}

Task SkiJumpState::Jump(Vec3 landing) {
    const float height = Service::Param()->GetParam("ski_jump_power");
    const float seconds = Service::Param()->GetParam("ski_jump_duration");
    co_await Tweens::Jump(*_transform, landing, height, seconds).SetEase(Ease::Linear);
}

Task TrolleyState::Ride() {
    const auto& trolley = static_cast<Trolley&>(*_model->CurrentGimmick->AfterGimmick());
    const Ref<Object> car = trolley.TrolleyTrn();
    const Vec3 first = trolley.FirstTrn().Position();
    const Vec3 middle = trolley.MiddleTrn().Position();
    const Vec3 end = trolley.EndTrn().Position();

    _animator->PlayWholeBody(AnimatorStateName::Vault);
    co_await Tweens::Jump(*_transform, car->Position() + SeatOffset, VaultHeight, VaultSeconds).SetEase(Ease::Linear);

    // Held only from here on, so a ride that ends during the vault leaves the car where it stands.
    _trolleyTrn = car;
    // The glides and tilts below move only the racer's transform; as its child, the car follows
    // them.
    car->SetParent(_transform.Get());
    _animator->Play(AnimatorStateName::SkiJump1);
    // Runs beside the glide for the same time, so the full 15 degrees are reached together with
    // the first point.
    _tilt = Tweens::Rotate(*_transform, {DownhillPitch, 0, 0}, _firstDuration).SetEase(Ease::Linear);
    co_await Glide(first, _firstDuration);
    co_await Glide(middle, _middleDuration);

    _tilt = Tweens::Rotate(*_transform, {UphillPitch, 0, 0}, _lastDuration);
    _animator->CrossFade(AnimatorStateName::SkiJump2, TakeOffFadeSeconds);
    co_await Glide(end, _lastDuration);
}

Task TrolleyState::Jump(Vec3 landing) {
    const float height = Service::Param()->GetParam("trolley_jump_power");
    const float seconds = Service::Param()->GetParam("trolley_jump_duration");
    // Levels the racer by the middle of the jump: one of 1 second turns it from -20 degrees to 0
    // in 0.5.
    _tilt = Tweens::Rotate(*_transform, {}, seconds / 2).SetEase(Ease::Linear);
    After(CarFlightSeconds, [this] { DropCar(); });
    co_await Tweens::Jump(*_transform, landing, height, seconds).SetEase(Ease::Linear);
}

void TrolleyState::Init(const StateArguments& arguments, CharacterStateType type) {
    ScriptedRideState::Init(arguments, type);
    _firstDuration = _model->GetMovingTime("trolley_first_duration");
    _middleDuration = _model->GetMovingTime("trolley_middle_duration");
    _lastDuration = _model->GetMovingTime("trolley_last_duration");
}

void TrolleyState::OnEnd() {
    // The routine has to stop first, or it could go on moving the racer, or attach the car, after
    // the clean-up below.
    ScriptedRideState::OnEnd();
    DropCar();
    _tilt.Kill();
    Face(true);
}

void TrolleyState::DropCar() {
    // Both the timer in Jump and OnEnd come here. Emptying the reference first makes the second
    // call do nothing.
    Object* car = std::exchange(_trolleyTrn, nullptr).Get();
    if (!car) return;
    car->SetParent(nullptr);
    Tweens::MoveBy(*car, -Axis::Up * CarFallDepth, CarFallSeconds).OnComplete(*car, [car] { car->SetActive(false); });
}

}  // namespace brisquel
