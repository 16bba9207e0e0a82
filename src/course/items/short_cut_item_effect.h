#pragma once

#include "course/items/items_effect_base.h"

namespace brisquel {

/// For a video, the player skips its gimmick through a pair of portals. The effect gives the racer the state for that.
class ShortCutItemEffect final : public ItemsEffectBase {
private:
    void OnInitialize() override;
    void OnInvokeEffect(ItemBase& item) override;
    void SetOff(ItemBase& item, int fieldLevel);
    void OnFinishedMoving();
};

}  // namespace brisquel
