#pragma once

#include "course/items/items_effect_base.h"

namespace brisquel {

/// For a video, the racer is on skis for a while. The time runs from the touch, and stands still during the video.
class SpeedUpItemEffect final : public ItemsEffectBase {
public:
    bool IsSpeedUp() const { return _isSpeedUp; }

private:
    void OnInitialize() override;
    void OnInvokeEffect(ItemBase& item) override;
    Task EffectEndCondition(Ref<ItemBase> item) override;
    void OnExpireEffect(Ref<ItemBase> item) override;

    bool _isSpeedUp = false;
    float _activeTime = 0;
};

}  // namespace brisquel
