#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "platform/analytics_types.h"

namespace brisquel {

class Button;

namespace InGameUtility {

/// Blocks the screen, and stops the race while the video plays. Tapping the blocker counts as a failed video.
/// Either action may be empty.
void PlayInGameRewardVideoAd(RewardType rewardType, std::function<void()> onSuccess,
                             std::function<void()> onFailed = {});
/// True with a chance of that many percent.
bool IsWinningProbabilityDrawing(float probability);

}  // namespace InGameUtility

/// An invisible button over the whole screen: the root of "Utility/FullScreenButton".
class FullScreenButton : public Component {
public:
    /// Null when there is no such template.
    static FullScreenButton* Create();

    /// Replaces whatever a tap did before.
    void Initialize(std::function<void()> onClickButton);
    void Discard();

private:
    friend struct RaceRigBlueprint;

    Ref<Button> _button;
};

}  // namespace brisquel
