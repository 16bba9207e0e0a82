#pragma once

#include "course/items/item_type.h"
#include "engine/scene/object.h"

namespace brisquel {

class CharacterModel;
class CharacterView;

/// Something that a racer touches for an effect. On the course, its object has a trigger and the tag "Item".
/// What the touch does to the racer is up to the racer's `ItemsEffectBase` of the same kind.
class ItemBase : public Component {
public:
    virtual brisquel::ItemType ItemType() const = 0;

    void OnHitCharacter(CharacterView& view, CharacterModel& model) { OnHit(view, model); }
    void OnExitCharacter(CharacterView& view, CharacterModel& model) { OnExit(view, model); }
    /// The effect has used the item up.
    virtual void OnSucceedToAcquisition() {}

protected:
    virtual void OnInitialize() {}
    virtual void OnHit(CharacterView& /*view*/, CharacterModel& /*model*/) {}
    virtual void OnExit(CharacterView& /*view*/, CharacterModel& /*model*/) {}

private:
    void Awake() final { OnInitialize(); }
};

}  // namespace brisquel
