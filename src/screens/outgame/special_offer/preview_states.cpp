/*
 * Drives the demo racer through a lap. On a field it patrols and gathers snow until the ball is
 * full, then heads for the next section. Touching the stairs starts the climb at the foot or
 * finishes the lap at the top, after which the racer walks on and view and model restart. States
 * and effect share that view and model, and the model's current state type decides which touches
 * count and how long the climb runs.
 */
#include "screens/outgame/special_offer/preview_states.h"

#include "engine/core/time.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/collider.h"

namespace brisquel {
namespace {

using Rules = PreviewCharacterModel;
using StateType = PreviewCharacterStateType;

constexpr float ArrivalDistance = 0.5f;

// Falls back to the raw point when no mesh lies within reach, so callers get a target either way.
Vec3 OnMesh(Vec3 point, float reach) {
    return NavMeshSurface::Sample(point, reach).value_or(point);
}

void HeadFor(PreviewCharacterView& view, Vec3 target) {
    view.Move(Rules::MovingSpeed, Rules::RotationSpeed, target);
}

}  // namespace

void BindTriggerGimmick(const Owner& owner, PreviewCharacterInfo racer) {
    racer.View.Body().Entered().Subscribe(owner, [racer](Collider& other) {
        const StateType state = racer.Model.CurrentStateType();
        auto* gimmick =
            other.GetObject().HasTag(PreviewGimmickBase::Tag) ? other.GetObject().Get<PreviewGimmickBase>() : nullptr;
        // Touches in the finished state are ignored, so walking on from the top cannot finish the
        // lap twice.
        if (gimmick && (state == StateType::Field || state == StateType::Gimmick)) racer.Model.OnEnterGimmick(*gimmick);
    });
}

void PreviewCharacterStateBase::OnStateUpdate() {
    View.RollSnowBall(Rules::SnowBallRollSpeed * Time::Delta());
}

void FieldPreviewCharacterState::OnStateEnter() {
    View.ResetAgent();
    _currentPointIndex = 0;
}

void FieldPreviewCharacterState::OnStateUpdate() {
    PreviewCharacterStateBase::OnStateUpdate();
    if (Model.SnowLevel.Value() > 0) {
        View.PlaySnowParticle();
    } else {
        View.StopSnowParticle();
    }
    HeadFor(View, ChooseTarget());
    CountSnow();
}

Vec3 FieldPreviewCharacterState::ChooseTarget() {
    // A full ball ends the patrol only if there is a next section; on a last field the racer keeps
    // patrolling.
    if (const auto next = Model.NextStagePosition(); next && Model.IsLimitSnowLevel()) return *next;
    const auto points = Model.FieldMovePointArr();
    if (points.empty()) return View.Position();
    if (View.RemainingDistance() < ArrivalDistance) _currentPointIndex = (_currentPointIndex + 1) % points.size();
    return OnMesh(points[_currentPointIndex]->Position(), 1);
}

void FieldPreviewCharacterState::CountSnow() {
    // The exchange stores the new position and hands back the old one, so a call adds just the
    // distance since the call before.
    _snowDistance += glm::distance(View.Position(), std::exchange(_prevPos, View.Position()));
    if (_snowDistance < Rules::SnowBallIncreaseDistance) return;
    Model.IncreaseSnowLevel();
    _snowDistance = 0;
}

void FinishedPreviewCharacterState::OnStateEnter() {
    constexpr float WalkOn = 5;
    _afterPosition = OnMesh(View.Position() + Axis::Forward * WalkOn, 2);
    HeadFor(View, _afterPosition);
}

void FinishedPreviewCharacterState::OnStateUpdate() {
    PreviewCharacterStateBase::OnStateUpdate();
    if (glm::distance(View.Position(), _afterPosition) > ArrivalDistance) return;
    View.Restart();
    Model.Restart();
}

void StairsPreviewGimmickEffect::OnEffectInvocating(PreviewGimmickBase& gimmick) {
    // Runs for the foot and the top alike, so one flight of stairs moves the stage on twice.
    Model.NextStage();
    auto* stairs = dynamic_cast<StairsPreviewGimmick*>(&gimmick);
    if (!stairs) return;
    _snowDistance = 0;
    const bool isAtFoot =
        glm::distance(View.Position(), stairs->StartPosition()) < glm::distance(View.Position(), stairs->EndPosition());
    if (isAtFoot) {
        OnArrivedToStartPosition(*stairs);
    } else {
        OnArrivedToEndPosition();
    }
}

void StairsPreviewGimmickEffect::OnArrivedToStartPosition(StairsPreviewGimmick& stairs) {
    // Leaving the field state resets the agent, so this comes before the warp and the new heading.
    // The climb loop also needs the state to be Gimmick, or it ends at once.
    Model.ChangeState(StateType::Gimmick);
    View.Warp(stairs.StartPosition());
    HeadFor(View, stairs.EndPosition());
    _climb.Cancel();
    _climb = Run(OnUpdate(stairs));
}

void StairsPreviewGimmickEffect::OnArrivedToEndPosition() {
    _climb.Cancel();
    Model.ChangeState(StateType::Finished);
}

Task StairsPreviewGimmickEffect::OnUpdate(Ref<StairsPreviewGimmick> stairs) {
    while (stairs && Model.CurrentStateType() == StateType::Gimmick) {
        stairs->CheckStep(View.GetObject());
        CheckSnowBallLevel(*stairs);
        co_await NextFrame();
    }
}

void StairsPreviewGimmickEffect::CheckSnowBallLevel(const StairsPreviewGimmick& stairs) {
    // The first level goes as soon as the racer passes the foot, then one per equal stretch of z:
    // from z 0 to 20 with a limit of 10, levels drop past 0, 2, 4 and so on up to 18.
    if (View.Position().z <= stairs.StartPosition().z + _snowDistance) return;
    Model.DecreaseSnowLevel();
    _snowDistance += (stairs.EndPosition().z - stairs.StartPosition().z) / Rules::LimitSnowLevel;
}

}  // namespace brisquel
