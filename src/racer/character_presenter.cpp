/*
 * Assembles a racer from its components, item effects and states, then drives whichever state is
 * current. The model is filled first, and the effects and states are built on it afterwards.
 * Before the binding the racer also needs a field and an input, since Update uses the input
 * without a check. Once bound, a new state type ends the old state and starts the next, and a new
 * snow count is passed on to the view.
 */
#include "racer/character_presenter.h"

#include "course/carry_snow_ball.h"
#include "course/character_manager.h"
#include "course/field.h"
#include "course/gimmicks/base_gimmick.h"
#include "course/home_stage_manager.h"
#include "course/in_game_manager.h"
#include "course/in_game_tag_name.h"
#include "course/items/call_opponent.h"
#include "course/items/needle_trap.h"
#include "course/items/short_cut_item_effect.h"
#include "course/items/snow_ball_piece.h"
#include "course/items/speed_up_item_effect.h"
#include "course/race_feedback.h"
#include "course/stage_manager.h"
#include "data/db_model.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/render/ribbon.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "racer/character_animator.h"
#include "racer/character_input.h"
#include "racer/character_trail_modifier.h"
#include "racer/character_view.h"
#include "racer/states/carried_ride_states.h"
#include "racer/states/circus_magma_state.h"
#include "racer/states/fall_down_state.h"
#include "racer/states/goal_states.h"
#include "racer/states/needle_trap_state.h"
#include "racer/states/normal_state.h"
#include "racer/states/road_states.h"
#include "racer/states/scripted_ride_states.h"
#include "racer/states/step_states.h"
#include "racer/states/waiting_states.h"
#include "services/chara_service.h"
#include "services/hybrid_stage_service.h"
#include "services/item_service.h"

namespace brisquel {
namespace {

template <class Effect>
void AddEffect(const StateArguments& parts, ItemType type) {
    // The effect gets the racer's parts before it is handed over, and belongs to the model from
    // then on.
    auto effect = std::make_unique<Effect>();
    effect->Initialize(parts);
    parts.Model->AddItemEffect(type, std::move(effect));
}

/// What the matching drew for the opponent of that number; null when it drew nothing.
template <class Row>
const Row* DrawnFor(int id, const std::vector<const Row*>& rows) {
    // Opponents count from 1 and rows from 0: with three rows, ids 1 to 3 give rows 0 to 2, while
    // 0 and 4 give null.
    return id >= 1 && id <= std::ssize(rows) ? rows[id - 1] : nullptr;
}

}  // namespace

CharacterPresenter* CharacterPresenter::Of(const Object& bodyOrBall) {
    // The tag is tested first, because other objects below a racer also have its presenter among
    // their parents and must not pass for the racer.
    const bool isRacer = bodyOrBall.HasTag(InGameTagName::Character) || bodyOrBall.HasTag(InGameTagName::CarryBall);
    return isRacer ? bodyOrBall.GetInParents<CharacterPresenter>() : nullptr;
}

void CharacterPresenter::Init(int id, std::string name, const NpcDTO* record) {
    InitModel(id, std::move(name));
    _parts.View->Init(id);
    // Has to happen before InitBehaviour, which takes an opponent's snow limit from this record.
    if (!_model.IsPlayer && record) _model.NpcDto = *record;
    InitBehaviour();
}

void CharacterPresenter::HybridInit(int id, std::string name, int npcId, bool isHome) {
    InitModel(id, std::move(name));
    _model.IsHomeChara = isHome;
    SetCharaDto(id);
    SetItemDto(id);
    // Both records must be set by now, and with them the skill, since the view is given all three.
    _parts.View->HybridInit(id, _model.CurrentCharaDto, _model.CurrentItemDto, _model.SkillType);
    if (_model.IsPlayer) {
        _model.PlayerParam = CharacterManager::I()->CurrentPlayerParam();
    } else if (!isHome) {
        // A race opponent's record depends on its character as well, so SetCharaDto has to come
        // first. A home opponent gets a random record instead, or keeps the default one if the
        // draw yields none.
        _model.NpcDto = CharacterManager::I()->GetHybridNpcDto(npcId, _model.CurrentCharaDto);
    } else if (const NpcDTO* record = LinqExt::RandomAt(GD::M().Game.Npc.Values())) {
        _model.NpcDto = *record;
    }
    InitBehaviour();
    AddSkillComponent();
}

void CharacterPresenter::InitModel(int id, std::string name) {
    Object& racer = GetObject();
    _model.CharacterID = id;
    _model.IsPlayer = id == CharacterModel::PlayerId;
    _model.CharacterName = std::move(name);
    _model.SnowMeshTrailUpdater = racer.GetInChildren<Ribbon>();
    _model.CallOpponentItem = racer.Add<CallOpponentItem>();
    // The rest of the setup works through these parts, so InitModel has to run before the view,
    // the effects and the states are touched.
    _parts = {.Model = _model,
              .Controller = racer.Get<CharacterController>(),
              .Agent = racer.Get<NavMeshAgent>(),
              .Animator = racer.Add<CharacterAnimator>(),
              .View = racer.Get<CharacterView>()};
}

void CharacterPresenter::InitBehaviour() {
    if (auto* carrySnowBall = _parts.View->SnowBallTrn().Get<CarrySnowBall>()) carrySnowBall->Init(_model);
    // Relies on IsPlayer and on the racer's records, which is why both ways of setting up fill
    // them in before they get here.
    _model.SetLimitSnowCount();
    _parts.Animator->Init();
    AddItemEffect();
    AddState();
    // Comes last, because it looks up the Ready state that AddState installs and starts it at
    // once.
    SetDefaultState();
}

void CharacterPresenter::SetCharaDto(int id) {
    if (_model.IsPlayer) return _model.SetCharaDto(Service::Chara()->GetCurrentCharaDto());
    // An opponent for which nothing was drawn, as when the list is too short, gets a random
    // character.
    const CharacterDTO* drawn = DrawnFor(id, Service::HybridStage()->CurrentNpcCharaList());
    _model.SetCharaDto(drawn ? drawn : Service::Chara()->GetRandomNpcCharaDto());
}

void CharacterPresenter::SetItemDto(int id) {
    if (_model.IsPlayer) return _model.SetItemDto(Service::Item()->GetCurrentItemDto());
    // Falls back in the same way as the character does, but on its own, so one may be drawn and
    // the other random.
    const ItemDTO* drawn = DrawnFor(id, Service::HybridStage()->CurrentNpcItemList());
    _model.SetItemDto(drawn ? drawn : Service::Item()->GetRandomNpcItemDto());
}

// Each effect is stored under its type, by which SetInvokeItemEffect finds it. A second effect for
// the same type would replace the first.
void CharacterPresenter::AddItemEffect() {
    AddEffect<SpeedUpItemEffect>(_parts, ItemType::SpeedUp);
    AddEffect<ShortCutItemEffect>(_parts, ItemType::ShortCut);
    AddEffect<SnowBallPieceItemEffect>(_parts, ItemType::SnowBallPiece);
    AddEffect<NeedleTrapItemEffect>(_parts, ItemType::NeedleTrap);
    AddEffect<CallOpponentEffect>(_parts, ItemType::CallOpponent);
}

// SetState throws for a type that was not installed, so a new state type needs a line here as
// well.
void CharacterPresenter::AddState() {
    using enum CharacterStateType;
    InstallState<ReadyState>(_parts, Ready);
    InstallState<NormalState>(_parts, Normal);
    InstallState<FallDownState>(_parts, FallDown);
    InstallState<BridgeState>(_parts, Bridge);
    InstallState<SkateWaterState>(_parts, SkateWater);
    InstallState<GondoraState>(_parts, Gondora);
    InstallState<GoalState>(_parts, Goal);
    InstallState<StairState>(_parts, Stair);
    InstallState<SkateMagmaState>(_parts, SkateMagma);
    InstallState<SkiJumpState>(_parts, SkiJump);
    InstallState<GoalNormalState>(_parts, GoalNormal);
    InstallState<CircusMagmaState>(_parts, CircusMagma);
    InstallState<SlopeState>(_parts, Slope);
    InstallState<TrolleyState>(_parts, Trolley);
    InstallState<NeedleTrapState>(_parts, NeedleTrap);
    InstallState<VoidState>(_parts, Void);
    InstallState<TimeUpState>(_parts, TimeUp);
    InstallState<GoalBreakGardenState>(_parts, GoalBreakGarden);
    InstallState<VictoryStandGoalState>(_parts, GoalVictoryStand);
    InstallState<UpperLiftState>(_parts, UpperLift);
    InstallState<LowerLiftState>(_parts, LowerLift);
}

void CharacterPresenter::SetDefaultState() {
    _model.SetState(CharacterStateType::Ready);
    // Nothing observes the state type yet, and it has not changed.
    _model.CurrentState->OnStart();
}

void CharacterPresenter::AddSkillComponent() {
    // Trail is the one skill that needs a component here. For the others TrailModifier stays null,
    // and the model's SetTrailActive does nothing.
    if (_model.SkillType != CharacterSkillType::Trail) return;
    _model.TrailModifier = GetObject().Add<CharacterTrailModifier>();
    _model.TrailModifier->Init();
}

void CharacterPresenter::SetCurrentStageInfo() {
    // The position in the racer's own list serves as the field level in SetField, so the stage's
    // list must give each racer's gimmicks in course order. The list is added to and not cleared,
    // so a second call would enter them twice.
    for (const Ref<BaseGimmick>& gimmick : StageManager::I()->GimmickList()) {
        if (gimmick->CharacterID() == _model.CharacterID) _model.MyGimmickList.push_back(gimmick);
    }
    // Comes after the loop, because SetField takes the current gimmick from the list just filled.
    _model.SetField(_model.FieldLevel.Value());
}

void CharacterPresenter::SetHomeCurrentStageInfo() {
    const auto& fields = HomeStageManager::I()->FieldList();
    // Sets neither a level nor a gimmick; without fields the current one becomes null.
    _model.CurrentField = fields.empty() ? nullptr : fields.front();
}

void CharacterPresenter::InitInput() {
    _model.Input = GetObject().Add<CharacterInput>();
    _model.Input->Init(_model);
}

void CharacterPresenter::Bind() {
    HomeBind();
    InGameManager::I()->CurrentInGameState().OnChange(*this, [this](InGameState state) {
        // Update stops by itself outside Playing, but the racer's last motion would not, so each
        // change to another state brings it to rest.
        if (state != InGameState::Playing) ComeToRest();
    });
}

void CharacterPresenter::HomeBind() {
    // The model has swapped its two pointers by now. The old state ends before the new one starts,
    // so it can't undo what the new one sets up on the shared parts.
    _model.CurrentStateType.OnChange(*this, [this](CharacterStateType) {
        if (_model.PreviousState) _model.PreviousState->OnEnd();
        _model.CurrentState->OnStart();
    });
    _model.SnowCount.OnChange(*this, [this](int count) { _parts.View->ChangeSnowTrn(count); });
    _isBound = true;
}

void CharacterPresenter::Update() {
    // The order of the tests matters: an unbound racer may have no input yet, and a home racer
    // passes before the race manager is asked.
    if (!_isBound || !(_model.IsHomeChara || InGameManager::I()->IsPlaying())) return;
    _model.CurrentState->OnUpdate(_model.Input->GetInput());
}

void CharacterPresenter::OnDestroy() {
    // The audio manager outlives the scene, and would play the footsteps on in the next one.
    if (_model.IsPlayer) RaceFeedback::SetWalking(false);
}

void CharacterPresenter::ComeToRest() {
    // One last step without input, or the racer would go on running on the spot.
    _model.CurrentState->OnUpdate({});
    // The agent walks to its destination without being stepped from here, so its path has to be
    // dropped as well.
    _parts.Agent->ResetPath();
}

void CharacterPresenter::CheckStartBoost() {
    switch (Service::HybridStage()->StartBoostType) {
        // Fills up to the limit as it is now, so this must run after the setup has worked it out.
        // The next case raises the limit and leaves the count alone, and the last two boosts only
        // set flags in the model.
        case StartBoostType::StartSnowUp: return _model.SetMaxSnowCount();
        case StartBoostType::MaxSnowCountUp: return _model.PlusLimitSnowCount();
        case StartBoostType::FastCollectSnow: _model.IsFastCollect = true; return;
        case StartBoostType::StartBoost: _model.IsStartBoost = true; return;
        case StartBoostType::None: return;
    }
}

}  // namespace brisquel
