/*
 * Holds what the racer's states share: hearing touches, taking items and choosing the next state.
 * Gimmicks, rides and finales tell their type, and StateFor turns it into a state for the model.
 * The way along the course runs from EnterGimmick, through EnterAfterGimmick where there is a
 * ride, to EnterNextField, which raises the field level and ends in a goal state or in Normal.
 * Derived states must run BaseState::Init before they use the model, the view or the colliders.
 */
#include "racer/states/base_state.h"

#include "course/field.h"
#include "course/gimmicks/base_gimmick.h"
#include "course/goals/base_goal_gimmick.h"
#include "course/in_game_manager.h"
#include "course/items/needle_trap.h"
#include "course/items/short_cut_item.h"
#include "course/race_effects.h"
#include "course/rides/base_after_gimmick.h"
#include "course/stage_manager.h"
#include "data/master/hybrid_stage.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "framework/service.h"
#include "platform/ab_test_service.h"
#include "platform/ad_service.h"
#include "platform/analytics_service.h"
#include "services/hybrid_stage_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"

namespace brisquel {
namespace {

constexpr float RareSkateChance = 0.05f;
constexpr Vec3 CoinEffectPosition{0, 2.5f, 0};
constexpr float CoinEffectSeconds = 1;

// The array stands in the order of GimmickType, so the two must change together; at() throws for a
// value beyond its end.
CharacterStateType StateFor(GimmickType type) {
    using enum CharacterStateType;
    return std::array{Bridge, SkateWater, Stair, SkateMagma, CircusMagma, Slope}.at(static_cast<std::size_t>(type));
}

CharacterStateType StateFor(AfterGimmickType type) {
    using enum CharacterStateType;
    return std::array{Gondora, SkiJump, Trolley, UpperLift, LowerLift}.at(static_cast<std::size_t>(type));
}

CharacterStateType StateFor(GoalGimmickType type) {
    using enum CharacterStateType;
    return std::array{GoalNormal, GoalBreakGarden, GoalVictoryStand}.at(static_cast<std::size_t>(type));
}

}  // namespace

void BaseState::Init(const StateArguments& arguments, CharacterStateType type) {
    _model = arguments.Model;
    _controller = arguments.Controller;
    _animator = arguments.Animator;
    _view = arguments.View;
    _transform = GetObject();
    _type = type;
    _snowRotateSpeed = Service::Param()->GetParam("snow_ball_rotate_speed");
    arguments.Agent->SetEnabled(false);
}

Collider& BaseState::Body() const {
    return *_transform->Get<Collider>();
}

Collider& BaseState::Ball() const {
    return *_view->SnowBallTrn().Get<Collider>();
}

// The subscription is not renewed when the state is entered again. It stays in place while other
// states run, and the check for the current type keeps this one from answering touches meant for
// them.
void BaseState::Listen(Subject<Collider&>& touches, std::string_view tag, std::function<void(Object&)> handler) {
    touches.Subscribe(*this, [this, tag, handler = std::move(handler)](Collider& other) {
        if (IsCurrentType() && other.GetObject().HasTag(tag)) handler(other.GetObject());
    });
}

void BaseState::EnterItem(ItemBase& item) {
    // Stored before the calls below, so that whatever they set off can already find the item in
    // the model.
    if (auto* shortCut = dynamic_cast<ShortCutItem*>(&item)) _model->ShortCutItem = shortCut;
    if (auto* trap = dynamic_cast<NeedleTrapItem*>(&item)) _model->NeedleTrapItem = trap;
    item.OnHitCharacter(*_view, *_model);
    _model->SetInvokeItemEffect(item.ItemType(), item);
}

void BaseState::ExitItem(ItemBase& item) {
    item.OnExitCharacter(*_view, *_model);
}

void BaseState::EnterGimmick(const BaseGimmick& gimmick) {
    _model->SetState(StateFor(gimmick.GimmickType()));
}

void BaseState::EnterAfterGimmick() {
    AdsFlagAction();
    _model->SetState(StateFor(_model->CurrentGimmick->AfterGimmick()->AfterGimmickType()));
}

void BaseState::EnterNextField() {
    // Comes before SetField, while CurrentGimmick is still the one just passed.
    AdsFlagAction();
    _model->SetField(_model->FieldLevel.Value() + 1);
    if (_model->IsPlayer) ReportField();
    if (_model->CurrentField->IsGoal() && InGameManager::I()->IsPlaying()) {
        EnterGoal();
    } else {
        ResumeRunning();
    }
}

void BaseState::ResumeRunning() {
    _model->SetState(CharacterStateType::Normal);
    // Once the race is over, no frame follows that would end the last pose.
    if (!_model->IsHomeChara && !InGameManager::I()->IsPlaying()) _model->CurrentState->OnUpdate({});
}

void BaseState::ReportField() const {
    const int level = _model->FieldLevel.Value();
    Service::Analytics()->SendGimmickCount(Service::Player()->CurrentStageNum(), level);
    Service::Ad()->ShowBannerBottom();
    InGameManager::I()->AnnouncePassedGimmick();
}

void BaseState::EnterGoal() {
    // Only the player gets the stage's own finale; opponents, and a player on a stage without one,
    // end in the plain Goal state.
    const Ref<BaseGoalGimmick> finale = _model->IsPlayer ? StageManager::I()->GoalGimmick() : nullptr;
    _model->SetState(finale ? StateFor(finale->GoalGimmickType()) : CharacterStateType::Goal);
}

bool BaseState::IsDisableNpcGoal() const {
    if (!Service::ABTest()->IsHybrid() || _model->IsPlayer || !_model->CurrentField->IsLastField()) return false;
    return Service::HybridStage()->CurrentStageDto().IsEnableNpcGoal != 1;
}

void BaseState::AdsFlagAction() {
    BaseGimmick& gimmick = *_model->CurrentGimmick;
    if (!gimmick.IsAdsFlag()) return;
    // Cleared by whichever racer passes first, so the flag counts once, and the coins can show
    // only if that racer was the player.
    gimmick.SetIsAdsFlag(false);
    gimmick.HideAdsFlag();
    if (_model->IsPlayer) ShowCoinEffect();
}

void BaseState::ShowCoinEffect() {
    if (!Service::ABTest()->IsShowCoinEffectAfterFlag()) return;
    Object* effect = RaceEffects::Create("CoinEffect", {.parent = _transform.Get()});
    if (!effect) return;
    effect->SetLocalPosition(CoinEffectPosition);
    effect->DestroyAfter(CoinEffectSeconds);
}

std::string_view BaseState::GetSkateAnimStateName() const {
    using namespace AnimatorStateName;
    // About 5 in 100 draws give Skate4; the rest are split evenly, some 32 in 100 for each of the
    // other three.
    if (Random::Value() <= RareSkateChance) return Skate4;
    return std::array{Skate1, Skate2, Skate3}[Random::Range(0, 3)];
}

void BaseState::RollSnowBall(float sense) {
    // Scaled by the frame time, so that the ball turns equally fast at any frame rate: at a speed
    // of 360, a frame of 1/60 second gives 6 degrees.
    _view->SnowBallTrn().Rotate(Axis::Right * (sense * _snowRotateSpeed * Time::Delta()));
}

void BaseState::Face(bool isForward) {
    _transform->SetEulerAngles({0, isForward ? 0 : 180, 0});
}

}  // namespace brisquel
