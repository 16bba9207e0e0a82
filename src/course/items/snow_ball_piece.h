#pragma once

#include "course/items/items_effect_base.h"

namespace brisquel {

class Collider;
class Rigidbody;

/// A lump of dropped snow: the root of "Prefabs/SnowBallPieceItem". It has a `Rigidbody`, heavy enough that an impulse
/// of 1000 is a nudge, and stops where its trigger first touches the ground.
class SnowBallPieceItem final : public ItemBase {
public:
    brisquel::ItemType ItemType() const override { return ItemType::SnowBallPiece; }
    void OnSucceedToAcquisition() override;

    /// Changes its velocity by that much, in a random direction.
    void AddRelativeForce(float strength);
    void AddDownForce();

private:
    void OnInitialize() override;
    void Land(const Collider& ground);

    Ref<Rigidbody> _rigidbody;
};

/// One more snow, for a racer that has room for it.
class SnowBallPieceItemEffect final : public ItemsEffectBase {
private:
    void OnExpireEffect(Ref<ItemBase> item) override;
};

}  // namespace brisquel
