#pragma once

#include "course/items/item_base.h"
#include "engine/core/task.h"
#include "racer/state_arguments.h"

namespace brisquel {

/// What items of one kind do to one racer, whose model owns it. A touch starts a run, unless one is under way: the
/// effect is invoked, waits for its end condition, and expires.
class ItemsEffectBase : public Owner {
public:
    virtual ~ItemsEffectBase() = default;

    void Initialize(const StateArguments& arguments);
    void OnInvokeItemEffect(ItemBase& item);

protected:
    const StateArguments& Racer() const { return _stateArguments; }
    CharacterModel& Model() const;

    virtual void OnInitialize() {}
    virtual void OnInvokeEffect(ItemBase& /*item*/) {}
    /// First asked in the frame after the touch, unless it waits by itself.
    virtual Task EffectEndCondition(Ref<ItemBase> item);
    /// The item may be gone by now.
    virtual void OnExpireEffect(Ref<ItemBase> /*item*/) {}

private:
    Task RunEffect(Ref<ItemBase> item);

    StateArguments _stateArguments;
    bool _isStart = false;
};

}  // namespace brisquel
