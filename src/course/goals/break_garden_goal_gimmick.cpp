/*
 * Plays the finale in which the kicked ball meets a stone garden. `Init` shows one garden, and
 * `TakeOver` turns the kicked ball into a component that drives the rest from a single coroutine.
 * The ball rolls to its stop, then either bursts on a shield or grinds itself away while the
 * garden shakes, burns and loses pieces. Both branches end in the Win state. The gimmick owns the
 * shaking and breaking, which run on until `StopShakeGarden` ends them.
 */
#include "course/goals/break_garden_goal_gimmick.h"

#include "course/camera_manager.h"
#include "course/character_manager.h"
#include "course/in_game_manager.h"
#include "course/race_feedback.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shatter.h"
#include "engine/tween/tweens.h"
#include "framework/service.h"
#include "racer/character_presenter.h"
#include "screens/race/goal_panels/defence_shield_panel.h"
#include "screens/race/goal_panels/goal_reward_panel.h"
#include "services/garden_service.h"
#include "services/hybrid_player_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

constexpr float BlastForce = 10;
constexpr float BlastRadius = 20;
constexpr float BlastUpwards = 1;

constexpr float ShakeAngle = 2;
constexpr float ShakeSeconds = 0.3f;
constexpr float FireSpread = 2;
constexpr float FireSeconds = 1;

constexpr float BallSpin = 400;
constexpr float ApproachSeconds = 0.8f;
constexpr float BurstScale = 1.5f;
constexpr float BurstSeconds = 1.5f;

// The stage must be beyond the minimum, not equal to it: with a minimum of 10, stage 11 is the
// first that can have a shield. Only then is the random number drawn.
bool DoesShieldHold() {
    const HybridParameterService& tuning = *Service::HybridParam();
    return Service::HybridPlayer()->CurrentStageNum() > tuning.GetInt("goal_defence_shield_min_stage") &&
           Random::Value() <= tuning.GetParam("goal_defence_shield_rate");
}

/// The level of a ball that fills the gauge.
float FullLevel() {
    // A limit of 30 with a spare of 5 gives 25. The floor of 1 matters because `Grind` divides by
    // the result.
    const int limit = CharacterManager::I()->GetPlayerPresenter()->Model().LimitSnowCount;
    const int spare = Service::HybridParam()->GetInt("goal_reward_max_snow_level_diff");
    return std::max(static_cast<float>(limit) - static_cast<float>(spare), 1.0f);
}

}  // namespace

void GardenObject::Show() {
    GetObject().SetActive(true);
    SetupModelArr();
}

void GardenObject::SetupModelArr() {
    _modelArr.clear();
    for (const MeshRenderer* renderer : _modelRoot->GetAllInChildren<MeshRenderer>()) {
        if (renderer->GetObject().Name().find("base") == std::string::npos)
            _modelArr.emplace_back(renderer->GetObject());
    }
}

void GardenObject::AddExplosionForce(Vec3 impactPosition) {
    // The index only moves forward, so each piece gets its body once, and calls after the last
    // piece do nothing. `BreakPieces` relies on that.
    if (_currentImpactModelIndex >= MaxModelCount()) return;
    auto& piece = _modelArr[_currentImpactModelIndex++]->Add<Rigidbody>();
    piece.AddExplosionImpulse(BlastForce, impactPosition, BlastRadius, BlastUpwards);
}

void BreakGardenGoalGimmick::Init() {
    GardenService& gardens = *Service::Garden();
    // The service counts gardens from 1 and 0 asks for a choice to be made first, hence the
    // subtraction: target 3 shows list entry 2.
    if (gardens.TargetGardenIndex == 0) gardens.SetTargetGardenPath();
    ShowGarden(gardens.TargetGardenIndex - 1);
}

void BreakGardenGoalGimmick::ShowGarden(int index) {
    _currentGardenObject = _gardenModelList[std::clamp<int>(index, 0, std::ssize(_gardenModelList) - 1)];
    _currentGardenObject->Show();
}

GoalSnowBall& BreakGardenGoalGimmick::TakeOver(Object& ball, int level) {
    auto& snowBall = ball.Add<BreakGardenSnowBall>();
    snowBall.Init(level, *this);
    return snowBall;
}

void BreakGardenGoalGimmick::SetShakeGarden() {
    // A sequence that loops forever has to be killed before its replacement starts, or both would
    // turn the garden.
    _rotSequence.Kill();
    const Vec3 angles = GetObject().EulerAngles();
    const auto lean = [&](float roll) {
        return Tweens::Rotate(GetObject(), angles + Axis::Forward * roll, ShakeSeconds);
    };
    _rotSequence = Sequence(*this).Append(lean(ShakeAngle)).Append(lean(-ShakeAngle)).SetLoops(LoopForever).Play();
}

void BreakGardenGoalGimmick::StopShakeGarden() {
    _breaking.Cancel();
    // Rewinding comes before killing, so that the garden does not stay at whatever lean it had
    // reached.
    _rotSequence.Rewind();
    _rotSequence.Kill();
}

void BreakGardenGoalGimmick::PlayImpactAnimation(float maxTime) {
    // With 40 pieces and a `maxTime` of 21, the interval is (21 - 1) / 40 = 0.5 seconds, and the
    // last piece goes after 19.5. The lower bounds prevent a division by zero for a garden without
    // pieces and a negative wait for times under a second.
    const float pieces = static_cast<float>(std::max(_currentGardenObject->MaxModelCount(), 1));
    _breaking.Cancel();
    _breaking = Run(BreakPieces(std::max((maxTime - 1) / pieces, 0.0f)));
}

// Has no end of its own: it goes on after the last piece until `_breaking` is cancelled.
Task BreakGardenGoalGimmick::BreakPieces(float interval) {
    while (true) {
        _currentGardenObject->AddExplosionForce(_impactPoint->Position());
        co_await WaitSeconds(interval);
    }
}

void BreakGardenGoalGimmick::CreateFireEffect() {
    const Vec3 place{Random::Range(-FireSpread, FireSpread), 0, Random::Range(-FireSpread, FireSpread)};
    Instantiate("Hybrid/Effect/GardenFire", {.parent = _gardenTrn.Get(), .position = _gardenTrn->ToWorld(place)});
    RaceFeedback::Thump();
}

void BreakGardenSnowBall::Init(int level, BreakGardenGoalGimmick& gimmick) {
    _level = level;
    _goalGimmick = gimmick;
    CameraManager::I()->SetBreakGardenGoalGimmickCam(GetObject());
}

Task BreakGardenSnowBall::SetMoveSnowBall() {
    SetSpin(BallSpin);
    // Keeps the ball's own height, so that it rolls level wherever the marker stands.
    const Vec3 stop = WithY(_goalGimmick->SnowBallDest().Position(), GetObject().Position().y);
    co_await Tweens::Move(GetObject(), stop, ApproachSeconds).SetEase(Ease::Linear);
    CameraManager::I()->SetBreakGardenGoalGimmickCam(nullptr);
    if (DoesShieldHold()) {
        co_await BurstOnShield();
    } else {
        co_await Grind();
    }
    RaceFeedback::Thump();
    InGameManager::I()->SetInGameState(InGameState::Win);
}

Task BreakGardenSnowBall::BurstOnShield() {
    if (const Ref<DefenceShieldPanel> panel = InGameManager::I()->DefenceShieldPanel()) panel->Show();
    GetObject().SetLocalScale(BurstScale);
    Shatter(GetObject());
    co_await WaitSeconds(BurstSeconds);
}

// The ball's level sets how long it grinds, while the pace of the breaking is set for a full ball.
// At 0.2 seconds a level and a full level of 25, a ball of level 10 grinds for 2 seconds and fills
// 0.4 of the gauge; the pace is meant for 5 seconds, so many pieces are left standing.
Task BreakGardenSnowBall::Grind() {
    const float secondsPerLevel = Service::HybridParam()->GetParam("goal_snow_use_time_per_level");
    const float seconds = secondsPerLevel * static_cast<float>(_level);
    const Ref<GoalRewardPanel> panel = InGameManager::I()->GoalRewardPanel();
    if (panel) panel->Init();
    _goalGimmick->SetShakeGarden();
    _goalGimmick->ActivateSnowEffect(true);
    _goalGimmick->CreateFireEffect();
    // This and the repeated thump below last until `CancelRoutines` at the end.
    Every(FireSeconds, [this] { _goalGimmick->CreateFireEffect(); });
    RaceFeedback::Thump();
    Every(Service::HybridParam()->GetParam("goal_haptic_interval"), RaceFeedback::Thump);
    _goalGimmick->PlayImpactAnimation(secondsPerLevel * FullLevel());
    if (panel) {
        panel->Show();
        panel->SetGoalGage(std::min(static_cast<float>(_level) / FullLevel(), 1.0f), seconds);
    }
    RaceFeedback::SetGrinding(true);

    // Sinking by half its height while it shrinks keeps the ball's underside on the ground: at a
    // scale of 2, the centre drops by 1 as the radius goes from 1 to 0. Both tweens need the same
    // duration and easing; only the second is awaited.
    Tweens::MoveBy(GetObject(), -Axis::Up * (GetObject().LocalScale().y / 2), seconds).SetEase(Ease::Linear);
    co_await Tweens::Scale(GetObject(), 0.0f, seconds).SetEase(Ease::Linear);

    RaceFeedback::SetGrinding(false);
    _goalGimmick->StopShakeGarden();
    _goalGimmick->ActivateSnowEffect(false);
    CancelRoutines();
}

}  // namespace brisquel
