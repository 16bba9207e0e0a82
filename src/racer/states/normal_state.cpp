/*
 * Lets a racer roll up snow by running and react to what its body or ball touches. Init connects
 * the triggers once, with coins and gates added in hybrid mode, and the handlers change the snow
 * count, enter items or pay out coins. OnUpdate animates, moves, and then measures the distance
 * for new snow. A bonus coin splits in two: a copy flies to the racer while the original hides and
 * comes back later.
 */
#include "racer/states/normal_state.h"

#include "course/gate_item.h"
#include "course/in_game_tag_name.h"
#include "course/items/item_base.h"
#include "course/race_effects.h"
#include "course/race_feedback.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "framework/service.h"
#include "platform/ab_test_service.h"
#include "racer/character_input.h"
#include "services/hybrid_stage_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

constexpr float CoinSoundSeconds = 0.1f;
constexpr float CoinFlightSeconds = 0.6f;
constexpr float CoinFlightHeight = 3;
constexpr float CoinReturnSeconds = 0.3f;
constexpr float PickEffectSeconds = 2;

void TakeFieldCoin(Object& coin) {
    coin.SetActive(false);
    Object* effect = RaceEffects::Create("PickCoinEffect", {.position = coin.Position(), .rotation = Quat()});
    if (effect) effect->DestroyAfter(PickEffectSeconds);
}

}  // namespace

void NormalState::Init(const StateArguments& arguments, CharacterStateType type) {
    FieldState::Init(arguments, type);
    BindTriggers();
    if (Service::ABTest()->IsHybrid()) BindHybridTriggers();
}

void NormalState::BindTriggers() {
    // Body and ball both collect, so a ball rolling ahead reaches things before the racer does.
    for (Collider* trigger : {&Body(), &Ball()}) {
        Listen(trigger->Entered(), InGameTagName::Item, [this](Object& item) { TouchItem(item); });
        Listen(trigger->Exited(), InGameTagName::FieldCoin, TakeFieldCoin);
    }
    // Leaving is judged by the body alone, so an item is not left just because the ball has rolled
    // off it.
    Listen(Body().Exited(), InGameTagName::Item, [this](Object& object) {
        if (auto* item = object.Get<ItemBase>(); item && _model->IsPlayer) ExitItem(*item);
    });
}

void NormalState::BindHybridTriggers() {
    _coinGetCount = Service::HybridParam()->GetInt("bonus_ingame_coin_count");
    _coinRespawnInteral = Service::HybridParam()->GetParam("bonus_coin_respawn_interval");
    for (Collider::Touches* touches : {&Body().Exited(), &Ball().Entered()}) {
        Listen(*touches, InGameTagName::Coin, [this](Object& coin) { TakeBonusCoin(coin); });
    }
    for (Collider* trigger : {&Body(), &Ball()}) {
        Listen(trigger->Entered(), InGameTagName::Gate, [this](Object& gate) { PassGate(gate); });
    }
}

void NormalState::OnStart() {
    _snowIncreaseDistance = _model->SnowIncreaseDistance();
    if (_model->IsFastCollect) {
        const float rate = Service::HybridParam()->GetParam("boost_snow_fast_collect_rate");
        // A rate of 2 turns a distance of 3 into 1.5, which doubles the snow gained. A rate of
        // zero or less leaves the distance unchanged instead of dividing by it.
        if (rate > 0) _snowIncreaseDistance /= rate;
    }
    FieldState::OnStart();
}

void NormalState::OnUpdate(Vec2 direction) {
    const bool isMoving = HasInput(direction);
    if (isMoving) {
        _animator->PlayRunning(_model->HasSnow(), _model->IsSpeedUp());
    } else {
        _animator->PlayWholeBody(AnimatorStateName::Idle);
    }
    Move(direction, 1);
    // Comes after Move so that this frame's step is counted. The distance is not measured while
    // the racer stands.
    if (isMoving && HasCovered(_snowIncreaseDistance)) _model->IncreaseSnowCount();
    ShowRolling(isMoving && _model->HasSnow());
    _view->Family().Play(isMoving ? AnimatorStateName::Run : AnimatorStateName::Idle);
}

void NormalState::OnEnd() {
    ShowRolling(false);
    FieldState::OnEnd();
}

void NormalState::ShowRolling(bool isRolling) {
    // Home characters leave no trail but still get the snow effect below.
    _model->SetSnowTrailDrawing(isRolling && !_model->IsHomeChara);
    _view->SetSnowEffect(isRolling);
}

void NormalState::TouchItem(Object& object) {
    ItemBase* item = object.Get<ItemBase>();
    if (!item) return;
    // Opponents react to traps and snowball pieces; other items answer to the player alone.
    const bool isForAnyone = item->ItemType() == ItemType::NeedleTrap || item->ItemType() == ItemType::SnowBallPiece;
    if (isForAnyone || _model->IsPlayer) EnterItem(*item);
}

void NormalState::PassGate(Object& object) {
    GateItem* gate = object.Get<GateItem>();
    if (!gate) return;
    // The gate's result replaces the count rather than being added to it, and the limit is handed
    // in for the calculation.
    _model->SetSnowCount(gate->GetCalculateByGateNum(_model->SnowCount.Value(), _model->LimitSnowCount));
    gate->OnHit();
}

void NormalState::TakeBonusCoin(Object& coin) {
    // The empty routine serves as a timer. Of coins taken at 0, 0.05 and 0.12 seconds, the first
    // and third are heard, but each is paid.
    if (!_coinSoundStream.IsRunning()) {
        RaceFeedback::BonusCoin();
        _coinSoundStream = After(CoinSoundSeconds, [] {});
    }
    int& coins = Service::HybridStage()->CurrentCoinCount;
    // Saturates, so a huge total stays at the top of the int range instead of wrapping to a
    // negative number.
    coins = SaturatingAdd(coins, _coinGetCount);
    // The copy has to be made before Respawn hides the coin and later changes its scale.
    PullIn(coin);
    Run(Respawn(coin));
}

void NormalState::PullIn(const Object& coin) {
    Object& copy = coin.CopyVisual(nullptr);
    copy.SetPosition(coin.Position());
    copy.SetRotation(coin.Rotation());
    // Parented once it has the coin's place, so the jump to the local origin ends at the racer
    // even if it runs on. Shrinking and jump both take 0.6 seconds, and the jump's end destroys
    // the copy.
    copy.SetParent(_transform.Get());
    Tweens::Scale(copy, 0.0f, CoinFlightSeconds).SetEase(Ease::Linear);
    Tweens::LocalJump(copy, {}, CoinFlightHeight, CoinFlightSeconds).OnComplete(copy, [&copy] { copy.Destroy(); });
}

Task NormalState::Respawn(Ref<Object> coin) {
    // Saved before the scale is set to zero, as the growth below needs it as its goal.
    const Vec3 scale = coin->LocalScale();
    coin->SetActive(false);
    co_await WaitSeconds(_coinRespawnInteral);
    // The coin may have been destroyed during the wait, which the Ref shows; the trigger is
    // checked again after the growth for the same reason.
    if (!coin) co_return;
    coin->SetActive(true);
    coin->SetLocalScale(0);
    // Out of reach while it grows, or a coin taken half-grown would come back half-grown for good.
    const Ref<Collider> trigger = coin->Get<Collider>();
    trigger->SetEnabled(false);
    co_await Tweens::Scale(*coin, scale, CoinReturnSeconds).SetEase(Ease::Linear);
    if (trigger) trigger->SetEnabled(true);
}

}  // namespace brisquel
