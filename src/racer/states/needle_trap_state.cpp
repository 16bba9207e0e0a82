/*
 * Slows a racer among needles and wears its snowball down as it moves. Two triggers feed it: the
 * body decides whether the racer itself is hurt, and the ball decides whether snow is rubbed off.
 * OnUpdate records whether there is input, and RubSnowOff, called from the ball's trigger, relies
 * on that flag. Leaving is reported through ExitItem.
 */
#include "racer/states/needle_trap_state.h"

#include "course/in_game_tag_name.h"
#include "course/items/needle_trap.h"
#include "engine/physics/collider.h"
#include "racer/character_input.h"

namespace brisquel {
namespace {

constexpr float HurtSpeedRate = 0.6f;

}  // namespace

void NeedleTrapState::Init(const StateArguments& arguments, CharacterStateType type) {
    FieldState::Init(arguments, type);
    Listen(Body().Entered(), InGameTagName::Item, [this](Object& item) { TouchItem(item); });
    Listen(Body().Exited(), InGameTagName::Item, [this](Object& item) { LeaveItem(item); });
    // While the body is still among the needles, the ball's exit must not end the trap; the body's
    // own exit does so later.
    Listen(Ball().Exited(), InGameTagName::Item, [this](Object& item) {
        if (!_isHittingPlayer && item.Get<NeedleTrapItem>()) LeaveItem(item);
    });
    Listen(Ball().Stayed(), InGameTagName::Item, [this](Object&) { RubSnowOff(); });
}

void NeedleTrapState::OnStart() {
    _isHittingPlayer = false;
    FieldState::OnStart();
    // Entering costs one snow at once, before any distance has been covered.
    _model->DecreaseSnowCount();
    _view->PlaySnowBallRubParticle();
}

void NeedleTrapState::OnUpdate(Vec2 direction) {
    _isMoving = HasInput(direction);
    Animate();
    Move(direction, _isHittingPlayer ? HurtSpeedRate : 1);
}

void NeedleTrapState::OnEnd() {
    FieldState::OnEnd();
    _view->StopSnowBallRubParticle();
}

void NeedleTrapState::Animate() {
    // Without snow there is no ball to push, so the whole body plays the damage. With snow, the
    // pushing pose is kept and the damage shows just when the body is hit.
    if (!_isMoving) {
        _animator->PlayWholeBody(AnimatorStateName::Idle);
    } else if (!_model->HasSnow()) {
        _animator->PlayWholeBody(AnimatorStateName::NeedleDamage);
    } else {
        _animator->PlayPushing(_isHittingPlayer ? AnimatorStateName::NeedleDamage : AnimatorStateName::Run);
    }
}

void NeedleTrapState::TouchItem(Object& object) {
    ItemBase* item = object.Get<ItemBase>();
    if (!item) return;
    // A trap sets the flag without EnterItem, since this state is already its effect. Other items
    // are picked up by the player alone.
    if (item->ItemType() == ItemType::NeedleTrap) {
        _isHittingPlayer = true;
    } else if (_model->IsPlayer) {
        EnterItem(*item);
    }
}

void NeedleTrapState::LeaveItem(Object& object) {
    ItemBase* item = object.Get<ItemBase>();
    if (!item) return;
    const bool isTrap = item->ItemType() == ItemType::NeedleTrap;
    if (isTrap) _isHittingPlayer = false;
    if (isTrap || _model->IsPlayer) ExitItem(*item);
}

void NeedleTrapState::RubSnowOff() {
    // Standing still in the needles costs nothing.
    if (!_isMoving) return;
    if (!_model->HasSnow() && _view->IsAliveSnowBallRubParticle()) _view->StopSnowBallRubParticle();
    // One snow goes for each SnowReductionDistance run, with the count kept by HasCovered.
    if (HasCovered(_model->SnowReductionDistance())) _model->DecreaseSnowCount();
}

}  // namespace brisquel
