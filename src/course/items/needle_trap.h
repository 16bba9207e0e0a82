#pragma once

#include <vector>

#include "course/items/items_effect_base.h"

namespace brisquel {

/// A bed of needles, which keeps a list of the racers in it.
class NeedleTrapItem final : public ItemBase {
public:
    brisquel::ItemType ItemType() const override { return ItemType::NeedleTrap; }
    bool ExistCharacter(int characterId) const;

private:
    void OnHit(CharacterView& view, CharacterModel& model) override;
    void OnExit(CharacterView& view, CharacterModel& model) override;

    std::vector<int> _hitData;
};

/// Keeps the racer in its needle-trap state for as long as the trap lists it.
class NeedleTrapItemEffect final : public ItemsEffectBase {
private:
    void OnInvokeEffect(ItemBase& item) override;
    Task EffectEndCondition(Ref<ItemBase> item) override;
    void OnExpireEffect(Ref<ItemBase> item) override;
    bool IsTrapped() const;
};

}  // namespace brisquel
