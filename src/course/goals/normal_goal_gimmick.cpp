/*
 * Lays out a row of cubes with rising reward rates and rolls the kicked ball to the one its level
 * has earned. `Init` has to fill the row before the ball moves, because the destination is looked
 * up in it. That lookup also stores the bonus rate, well before the coroutine's last step sets the
 * Win state. The ball's journey is a chain of awaited tweens, with the spin changed between them.
 */
#include "course/goals/normal_goal_gimmick.h"

#include "course/camera_manager.h"
#include "course/in_game_manager.h"
#include "course/race_effects.h"
#include "course/race_feedback.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/world_text.h"
#include "framework/resources_data.h"
#include "framework/service.h"
#include "services/parameter_service.h"
#include "services/stage_service.h"

namespace brisquel {
namespace {

constexpr int CubeColors = 5;
constexpr float SuperGoalLift = 0.28f;

/// A ball tuned to stand still would never end the race.
constexpr float SlowestBallSpeed = 1;
constexpr float RestingHeight = 1;
constexpr float RestingScale = 0.8f;
constexpr float RunOutLength = 3;
constexpr float RunOutSeconds = 1;
constexpr float RunOutSpinRate = 1.0f / 3;
constexpr float RestSeconds = 0.5f;

constexpr float SwingAngle = 30;
constexpr float SwingSeconds = 1;

}  // namespace

void RateCube::Init(int index) {
    // The materials repeat after five cubes, so index 7 uses number 2. If none is found, the cube
    // keeps the one it has.
    const std::string material = fmt::format("{}RateCube{}", ResourcesData::RateCubeMaterialPath, index % CubeColors);
    if (const auto* found = Resources<Material>::Find(material)) _renderer->SetMaterial(*found);
    // Index 0 always has a rate of 1; with an interval of 0.2, index 3 has 1.6.
    _rate = Service::Param()->GetParam("normal_goal_rate_interval") * static_cast<float>(index) + 1;
    _rateText->SetText(fmt::format("×{:.1f}", _rate));
}

void NormalGoalGimmick::Init() {
    for (int index = 0; index < MaxCount; ++index) {
        RateCube& cube = *Instantiate<RateCube>(_rateCube, {.parent = _rateCubeRoot.Get()});
        cube.GetObject().SetLocalPosition({0, 0, cube.GetObject().LocalScale().z * static_cast<float>(index)});
        cube.Init(index);
        _rateCubeList.emplace_back(cube);
    }
    Object* superGoal =
        Instantiate(fmt::format("{}SuperGoal", ResourcesData::PrefabPath), {.parent = _rateCubeRoot.Get()});
    if (!superGoal) return;
    Object& last = _rateCubeList.back()->GetObject();
    // The last cube is only hidden. It stays in the list, so the best balls still take their
    // resting place and rate from it.
    last.SetActive(false);
    // Lines up the near edges, as positions are centres: a last cube of length 4 at z 36 begins at
    // 34, so a super goal of length 10 goes to 39.
    const float nearEdge = last.LocalPosition().z - last.LocalScale().z / 2;
    superGoal->SetLocalPosition({0, SuperGoalLift, nearEdge + superGoal->LocalScale().z / 2});
}

GoalSnowBall& NormalGoalGimmick::TakeOver(Object& ball, int level) {
    auto& snowBall = ball.Add<NormalGoalSnowBall>();
    snowBall.Init(level, *this);
    return snowBall;
}

Object& NormalGoalGimmick::GetRateCubeDest(int level) {
    // The product is made in 64 bits so that a large level can't overflow. At 2 cubes a level,
    // level 3 reaches the sixth cube; level 0 still gets the first, and level 8 stops at the
    // tenth.
    const std::int64_t reach = std::int64_t{level} * Service::Param()->GetInt("normal_goal_consume_count");
    const RateCube& cube = *_rateCubeList[std::clamp<std::int64_t>(reach, 1, MaxCount) - 1];
    Service::Stage()->BonusRate = cube.Rate();
    return cube.GetObject();
}

void NormalGoalSnowBall::Init(int level, NormalGoalGimmick& gimmick) {
    _level = level;
    _goalGimmick = gimmick;
    CameraManager::I()->SetNormalGoalGimmickCam(GetObject());
}

Task NormalGoalSnowBall::SetMoveSnowBall() {
    Object& ball = GetObject();
    const float speed = std::max(Service::Param()->GetParam("normal_goal_ball_speed"), SlowestBallSpeed);
    const float spin = Service::Param()->GetParam("snow_ball_rotate_speed");
    const Vec3 start = _goalGimmick->StartMoveTrn().Position() + Axis::Up * (ball.LocalScale().y / 2);
    const Vec3 rest = _goalGimmick->GetRateCubeDest(_level).Position() + Axis::Up * RestingHeight;
    const Vec3 runOut = rest - Axis::Forward * RunOutLength;

    SetSpin(spin);
    co_await Tweens::MoveAtSpeed(ball, start, speed).SetEase(Ease::Linear);

    // The scaling isn't awaited, so it shares this duration to finish with the roll: 30 units at
    // speed 10 take 3 seconds.
    const float rollSeconds = glm::distance(start, runOut) / speed;
    Tweens::Scale(ball, RestingScale, rollSeconds).SetEase(Ease::Linear);
    co_await Tweens::Move(ball, runOut, rollSeconds).SetEase(Ease::Linear);

    // The last 3 units take a fixed second, whatever the tuned speed, with a third of the spin.
    SetSpin(spin * RunOutSpinRate);
    co_await Tweens::Move(ball, rest, RunOutSeconds).SetEase(Ease::Linear);

    SetSpin(0);
    co_await WaitSeconds(RestSeconds);

    RaceFeedback::Thump();
    RaceEffects::CreateClearEffect(rest);
    InGameManager::I()->SetInGameState(InGameState::Win);
}

void SuperGoalLight::Start() {
    const Vec3 angles = GetObject().LocalEulerAngles();
    const auto swing = [&](float roll) {
        return Tweens::LocalRotate(GetObject(), WithZ(angles, roll), SwingSeconds).SetEase(Ease::InOutSine);
    };
    // Yoyo plays every other round backwards, so the light swings back instead of jumping to its
    // first angle.
    Sequence(*this).Append(swing(SwingAngle)).Append(swing(-SwingAngle)).SetLoops(LoopForever, LoopType::Yoyo).Play();
}

}  // namespace brisquel
