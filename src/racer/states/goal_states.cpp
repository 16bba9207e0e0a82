/*
 * Plays the endings of a race: a plain win or loss, a run-up that kicks the snowball away, and a
 * podium. Each OnStart sets the game state first or through StartRunUp, then poses racers or
 * starts routines that span several frames. In the kick endings, one routine adds snow while
 * another moves the racer, and CreateSnowBall then passes the gathered snow to the finale. The
 * later course of that finale belongs to the ball that TakeOver returns.
 */
#include "racer/states/goal_states.h"

#include "course/camera_manager.h"
#include "course/character_manager.h"
#include "course/field.h"
#include "course/goals/kick_goal_gimmick.h"
#include "course/goals/victory_stand_goal_gimmick.h"
#include "course/in_game_manager.h"
#include "course/race_effects.h"
#include "course/race_feedback.h"
#include "course/stage_manager.h"
#include "engine/tween/tweens.h"
#include "framework/service.h"
#include "racer/character_presenter.h"
#include "screens/race/goal_panels/victory_panel.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

constexpr float NormalSnowInterval = 0.3f;
constexpr int NormalSnowCount = 3;
constexpr float RunUpSeconds = 1.5f;
constexpr float KickSeconds = 1.5f;
constexpr float CarriedEffectSeconds = 1.5f;
constexpr float PodiumSeconds = 0.5f;

// The cast is unchecked, so the caller must name the type that the stage's goal gimmick really
// has.
template <class Finale>
Finale& CourseFinale() {
    return static_cast<Finale&>(*StageManager::I()->GoalGimmick());
}

/// Stands a racer there without its ball, facing back down the course.
void Pose(CharacterView& view, CharacterAnimator& animator, Vec3 position, std::string_view animatorState) {
    view.SnowBallTrn().SetActive(false);
    view.GetObject().SetPosition(position);
    view.GetObject().SetEulerAngles({0, 180, 0});
    animator.PlayWholeBody(animatorState);
}

// Places are taken from the back of the list, so the first opponent found gets second place and
// the next gets third. The order is that of the character list, and further opponents stay where
// they are.
void SetNpcPos(const VictoryStandGoalGimmick& podium) {
    std::vector<Vec3> places{podium.ThirdPosTrn().Position(), podium.SecondPosTrn().Position()};
    for (const Ref<CharacterPresenter>& racer : CharacterManager::I()->CharacterList()) {
        if (!racer || places.empty()) return;
        if (racer->Model().IsPlayer) continue;
        racer->Model().SetSnowTrailDrawing(false);
        // Comes before the pose, since a state that ends may show the ball again, as
        // CircusMagmaState::OnEnd does.
        racer->Model().SetState(CharacterStateType::Void);
        Pose(*racer->Parts().View, *racer->Parts().Animator, places.back(), AnimatorStateName::Disappointed);
        places.pop_back();
    }
}

}  // namespace

void GoalState::OnStart() {
    InGameManager::I()->SetInGameState(_model->IsPlayer ? InGameState::Win : InGameState::Lose);
    CameraManager::I()->SetGoalCam(*_transform);
    Run(GoalAsync());
}

Task GoalState::GoalAsync() {
    _view->SnowBallTrn().SetActive(false);
    co_await NextFrame();
    // The racer steps one unit forward, and the clamp is applied to that point rather than to
    // where it stands.
    const Vec3 position = _model->CurrentField->Clamp(_transform->Position() + Axis::Forward);
    Pose(*_view, *_animator, position, AnimatorStateName::Goal);
    if (_model->IsPlayer) RaceEffects::CreateClearEffect(position);
}

void KickGoalState::StartRunUp(float interval, int count) {
    InGameManager::I()->SetInGameState(InGameState::GoalGimmick);
    _model->SetSnowTrailDrawing(true);
    Run(GainSnow(interval, count));
    // Both routines run side by side. With the normal values the last snow comes after 3 * 0.3 =
    // 0.9 seconds, well within the run-up of 1.5. Interval times count should stay below the
    // run-up, because snow gained after CreateSnowBall would miss the kicked ball.
    Run(RunUpAndKick());
}

Task KickGoalState::GainSnow(float interval, int count) {
    for (int i = 0; i < count; ++i) {
        // Waits before each gain, so the first snow comes one interval after the start.
        co_await WaitSeconds(interval);
        _model->IncreaseSnowCount();
    }
}

Task KickGoalState::RunUpAndKick() {
    const Ref<KickGoalGimmick> finale = CourseFinale<KickGoalGimmick>();
    const Vec3 kickPosition = finale->KickTrn().Position();
    _animator->PlayPushing(AnimatorStateName::Run);
    // Aims at the racer's own height, so that it turns towards the kick point without tilting up
    // or down.
    _transform->LookAt(WithY(kickPosition, _transform->Position().y));
    // Linear easing keeps the running speed even, and the ball rolls with each update of the move.
    co_await Tweens::Move(*_transform, kickPosition, RunUpSeconds).SetEase(Ease::Linear).OnUpdate(*this, [this] {
        RollSnowBall();
    });

    _model->SetSnowTrailDrawing(false);
    Face(true);
    // Made after the run-up, so that it has the gathered snow, and before the wait, so that the
    // kick already has the finale's ball in front of it.
    const Ref<GoalSnowBall> ball = CreateSnowBall(*finale);
    _animator->SetApplyMotion(true);
    _animator->PlayWholeBody(AnimatorStateName::Kick);
    co_await WaitSeconds(KickSeconds);

    RaceFeedback::Thump();
    co_await ball->SetMoveSnowBall();
}

GoalSnowBall& KickGoalState::CreateSnowBall(KickGoalGimmick& finale) {
    const Object& carried = _view->SnowBallTrn();
    Object& copy = carried.CopyVisual(nullptr);
    copy.SetPosition(carried.Position());
    copy.SetRotation(carried.Rotation());
    // The count must be passed on before the resets below, which leave the racer without the snow
    // that the copy now stands for.
    GoalSnowBall& ball = finale.TakeOver(copy, _model->SnowCount.Value());
    _view->ResetSnowScale();
    _model->ResetSnowCount();
    return ball;
}

void GoalNormalState::OnStart() {
    StartRunUp(NormalSnowInterval, NormalSnowCount);
}

void GoalBreakGardenState::OnStart() {
    StartRunUp(Service::HybridParam()->GetParam("goal_snow_increase_interval"),
               Service::HybridParam()->GetInt("goal_snow_increase_count"));
    for (Object* effect : RaceEffects::CreateClearEffect(_transform->Position())) {
        // Parented to the racer so that the effects travel with it; they last 1.5 seconds, as long
        // as the run-up.
        effect->SetParent(_transform.Get());
        effect->DestroyAfter(CarriedEffectSeconds);
    }
    if (const Ref<VictoryPanel> panel = InGameManager::I()->VictoryPanel()) panel->Show();
    RaceFeedback::Victory();
}

void VictoryStandGoalState::OnStart() {
    InGameManager::I()->SetInGameState(InGameState::GoalGimmick);
    auto& podium = CourseFinale<VictoryStandGoalGimmick>();
    Pose(*_view, *_animator, podium.FirstPosTrn().Position(), AnimatorStateName::Goal);
    SetNpcPos(podium);
    RaceEffects::CreateClearEffect(_transform->Position());
    RaceFeedback::Thump();
    podium.HideTrophy();
    // The game stays in GoalGimmick for half a second, so the podium is seen before the win is
    // declared.
    After(PodiumSeconds, [] { InGameManager::I()->SetInGameState(InGameState::Win); });
}

}  // namespace brisquel
