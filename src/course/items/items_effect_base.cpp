/*
 * Takes one racer's item effect through a run: invoke, wait, expire. The flag _isStart spans all
 * three steps, so a touch during a run is dropped and not queued.
 */
#include "course/items/items_effect_base.h"

#include "racer/character_model.h"

namespace brisquel {

void ItemsEffectBase::Initialize(const StateArguments& arguments) {
    _stateArguments = arguments;
    OnInitialize();
}

void ItemsEffectBase::OnInvokeItemEffect(ItemBase& item) {
    if (!_isStart) Run(RunEffect(item));
}

CharacterModel& ItemsEffectBase::Model() const {
    return *_stateArguments.Model;
}

Task ItemsEffectBase::EffectEndCondition(Ref<ItemBase>) {
    co_await NextFrame();
}

Task ItemsEffectBase::RunEffect(Ref<ItemBase> item) {
    _isStart = true;
    OnInvokeEffect(*item);
    // The item is held as a Ref because it may be destroyed during this wait.
    co_await EffectEndCondition(item);
    OnExpireEffect(item);
    _isStart = false;
}

}  // namespace brisquel
