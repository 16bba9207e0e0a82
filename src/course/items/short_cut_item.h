#pragma once

#include "course/items/button_item.h"

namespace brisquel {

class ShortCutGimmick;

/// The button beside a field's entry portal.
class ShortCutItem final : public ButtonItem {
public:
    brisquel::ItemType ItemType() const override { return ItemType::ShortCut; }

    /// The way through the portals, in its order; known from the first touch on.
    Vec3 EntryPosition() const;
    Vec3 EntryPortalPosition() const;
    Vec3 ExitPortalPosition() const;
    Vec3 ExitPosition() const;

private:
    void OnHit(CharacterView& view, CharacterModel& model) override;

    Ref<ShortCutGimmick> _entry;
    Ref<ShortCutGimmick> _exit;
};

}  // namespace brisquel
