/*
 * Holds a racer in the NeedleTrap state while a trap lists its id. The trap adds the id on a touch
 * and erases it on an exit, and the effect watches both that list and the racer's state to know
 * when to stop.
 */
#include "course/items/needle_trap.h"

#include "racer/character_model.h"
#include "racer/character_view.h"

namespace brisquel {

bool NeedleTrapItem::ExistCharacter(int characterId) const {
    return std::ranges::count(_hitData, characterId) > 0;
}

void NeedleTrapItem::OnHit(CharacterView&, CharacterModel& model) {
    // An id is listed once however often the racer touches the trap, so a single exit clears it.
    if (!ExistCharacter(model.CharacterID)) _hitData.push_back(model.CharacterID);
}

void NeedleTrapItem::OnExit(CharacterView&, CharacterModel& model) {
    std::erase(_hitData, model.CharacterID);
}

void NeedleTrapItemEffect::OnInvokeEffect(ItemBase&) {
    Model().SetState(CharacterStateType::NeedleTrap);
}

Task NeedleTrapItemEffect::EffectEndCondition(Ref<ItemBase>) {
    const Ref<NeedleTrapItem> trap = Model().NeedleTrapItem;
    // A racer that something else takes out of the state would never report leaving the trap.
    co_await WaitUntil([this, trap] { return !IsTrapped() || !trap || !trap->ExistCharacter(Model().CharacterID); });
}

void NeedleTrapItemEffect::OnExpireEffect(Ref<ItemBase> item) {
    // This strikes the racer off the list when the state ended without an exit. If the exit did
    // come, there is nothing left to erase.
    if (item) item->OnExitCharacter(*Racer().View, Model());
    // A state that something else has set in the meantime must not be overwritten with Normal.
    if (IsTrapped()) Model().SetState(CharacterStateType::Normal);
}

bool NeedleTrapItemEffect::IsTrapped() const {
    return Model().IsIn(CharacterStateType::NeedleTrap);
}

}  // namespace brisquel
