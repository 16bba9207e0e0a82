/*
 * Plays a demo racer with a snowball, steered by a state machine. The presenter's Initialize
 * builds the model, hands view and model to each state and effect, and enters Standby; from then
 * on FixedUpdate updates whichever state is current. A change of SnowLevel in the model resizes
 * the ball in the view, and a gimmick that is entered is matched by its type to an effect.
 */
#include "screens/outgame/special_offer/preview_character.h"

#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbon.h"
#include "engine/tween/tweens.h"
#include "screens/outgame/special_offer/preview_states.h"

namespace brisquel {

void PreviewCharacterView::Initialize() {
    // Restart returns to this point, so the racer must already stand at its start.
    _startPosition = Position();
    ResetSnowScale();
    SetActiveSnowTrail(false);
}

void PreviewCharacterView::Restart() {
    ResetSnowScale();
    Warp(_startPosition);
}

void PreviewCharacterView::Move(float movingSpeed, float rotationSpeed, Vec3 target) {
    _agent->SetSpeed(movingSpeed);
    _agent->SetAngularSpeed(rotationSpeed);
    _agent->SetDestination(target);
}

// The path is dropped first, so the agent doesn't walk on to its former destination after the
// jump. The racer's present height is tried before the target's own.
void PreviewCharacterView::Warp(Vec3 target) {
    ResetAgent();
    GetObject().SetRotation({});
    // From the top of the stairs, the mesh below may lie too far down to be found.
    if (!_agent->Warp(WithY(target, Position().y))) _agent->Warp(target);
}

void PreviewCharacterView::ResetAgent() {
    _agent->ResetPath();
}

float PreviewCharacterView::RemainingDistance() const {
    return _agent->RemainingDistance();
}

Vec3 PreviewCharacterView::GetSnowBallSize(int level) {
    constexpr float SizeDiff = 0.27f;
    // Level 0 has no ball, level 1 has scale 1, and each further level adds 0.27, so level 10
    // gives 1 + 0.27 * 9 = 3.43.
    return Vec3(level == 0 ? 0 : 1 + SizeDiff * static_cast<float>(level - 1));
}

void PreviewCharacterView::ChangeSnowBallSize(int level) {
    constexpr float Seconds = 0.3f;
    // Levels can change faster than the 0.3 seconds of a tween, and two tweens at once would pull
    // the scale in different directions.
    _snowBallSizeAnimation.Kill();
    _snowBallSizeAnimation = Tweens::Scale(*_snowBallRoot, GetSnowBallSize(level), Seconds).SetEase(Ease::Linear);
}

void PreviewCharacterView::ResetSnowScale() {
    // A tween still running would overwrite the zero scale and bring the ball back.
    _snowBallSizeAnimation.Kill();
    _snowBallRoot->SetLocalScale(0);
}

void PreviewCharacterView::PlaySnowParticle() {
    _snowParticle->Play();
}

void PreviewCharacterView::StopSnowParticle() {
    _snowParticle->Stop();
}

void PreviewCharacterView::SetActiveSnowTrail(bool isActive) {
    _snowMeshTrailUpdater->SetDrawing(isActive);
}

// Defined here, where the state class is complete: the header only declares it, and the map's
// unique_ptr must be able to delete it. The model's destructor is defined below for the same
// reason.
PreviewCharacterStateController::PreviewCharacterStateController() = default;
PreviewCharacterStateController::~PreviewCharacterStateController() = default;

void PreviewCharacterStateController::AddState(PreviewCharacterStateType type,
                                               std::unique_ptr<PreviewCharacterStateBase> state) {
    _stateMap[type] = std::move(state);
}

void PreviewCharacterStateController::ChangeState(PreviewCharacterStateType next) {
    // Asking for the current state does nothing, so its exit and entry aren't run again.
    if (next == _currentStateType) return;
    if (Current()) Current()->OnStateExit();
    // Set before the entry runs. If that entry changes state itself, the nested call finds the
    // right state to exit, and its choice isn't overwritten afterwards.
    _currentStateType = next;
    if (Current()) Current()->OnStateEnter();
}

void PreviewCharacterStateController::OnStateUpdate() {
    if (Current()) Current()->OnStateUpdate();
}

PreviewCharacterStateBase* PreviewCharacterStateController::Current() const {
    const auto found = _stateMap.find(_currentStateType);
    // A type without a state, such as the initial None, gives null, so the first change has
    // nothing to exit.
    return found == _stateMap.end() ? nullptr : found->second.get();
}

PreviewCharacterModel::PreviewCharacterModel(std::vector<Ref<PreviewStageBase>> stages)
    : _stageController(std::move(stages)) {}
PreviewCharacterModel::~PreviewCharacterModel() = default;

void PreviewCharacterModel::Restart() {
    SnowLevel.Set(0);
    _stageController.Restart();
    // Comes last, so that Field's entry finds the snow level and the stages already reset.
    ChangeState(PreviewCharacterStateType::Field);
}

void PreviewCharacterModel::AddState(PreviewCharacterStateType type, std::unique_ptr<PreviewCharacterStateBase> state) {
    _stateController.AddState(type, std::move(state));
}

void PreviewCharacterModel::AddGimmickEffect(PreviewGimmickType type,
                                             std::unique_ptr<PreviewGimmickEffectBase> effect) {
    _gimmickEffectMap[type] = std::move(effect);
}

void PreviewCharacterModel::OnEnterGimmick(PreviewGimmickBase& gimmick) {
    const auto effect = _gimmickEffectMap.find(gimmick.GimmickType());
    // A gimmick whose type has no registered effect is passed over.
    if (effect != _gimmickEffectMap.end()) effect->second->OnEffectInvocating(gimmick);
}

void PreviewCharacterPresenter::Initialize() {
    using enum PreviewCharacterStateType;
    _model = std::make_unique<PreviewCharacterModel>(_previewStageArr);
    _view->Initialize();
    const PreviewCharacterInfo info{*_view, *_model};
    _model->AddState(Standby, std::make_unique<StandbyPreviewCharacterState>(info));
    _model->AddState(Field, std::make_unique<FieldPreviewCharacterState>(info));
    _model->AddState(Gimmick, std::make_unique<GimmickPreviewCharacterState>(info));
    _model->AddState(Finished, std::make_unique<FinishedPreviewCharacterState>(info));
    BindTriggerGimmick(*this, info);
    _model->AddGimmickEffect(PreviewGimmickType::Stairs, std::make_unique<StairsPreviewGimmickEffect>(info));
    _model->SnowLevel.OnChange(*this, [this](int level) { _view->ChangeSnowBallSize(level); });
    // Standby is entered only after all states, effects and the snow binding are in place, since
    // an entry may change state at once.
    _model->ChangeState(Standby);
}

void PreviewCharacterPresenter::FixedUpdate() {
    // There is no model until Initialize has run, and updates may come before that.
    if (_model) _model->UpdateState();
}

}  // namespace brisquel
