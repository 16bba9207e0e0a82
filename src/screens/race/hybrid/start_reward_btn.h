#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "services/hybrid_stage_types.h"

namespace brisquel {

class Button;

/// Offers one of the start boosts for a video.
class StartRewardBtn : public Component {
public:
    StartBoostType BoostType() const { return _boostType; }
    /// `onClick` runs each time that a video has been watched to its end.
    void OnClickSubscribe(std::function<void()> onClick);

private:
    friend struct HybridInGameBlueprint;

    void ReportVideo() const;

    Ref<Button> _rewardBtn;
    StartBoostType _boostType = StartBoostType::None;
};

}  // namespace brisquel
