#pragma once

#include "course/items/items_effect_base.h"

namespace brisquel {

class CharacterPresenter;

/// Carried by every racer, and touched by the player half-way across each of its gimmicks.
class CallOpponentItem final : public ItemBase {
public:
    brisquel::ItemType ItemType() const override { return ItemType::CallOpponent; }
};

/// Keeps the race close. Opponents that are building are sent back to their fields, and those that lag behind may be
/// pulled forward to the player's. One that is on a ride or has finished is left alone.
class CallOpponentEffect final : public ItemsEffectBase {
private:
    void OnInvokeEffect(ItemBase& item) override;
    Task EffectEndCondition(Ref<ItemBase> item) override;
    Task Call(Ref<CharacterPresenter> opponent);
    bool TryPullForward(CharacterPresenter& opponent);
};

}  // namespace brisquel
