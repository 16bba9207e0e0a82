#pragma once

#include "engine/core/subject.h"
#include "engine/scene/component.h"

namespace brisquel {

class BonusRoulette;
class Button;
class Text;
struct StageOrderDTO;

/// Follows a won race. It pays once: the stage's coins as they are, or multiplied by the roulette after a video.
class ClearPanel : public Component {
public:
    void Init(const StageOrderDTO& order);

    /// Signals once, when the panel is done.
    Subject<> NextAction;

private:
    friend struct ResultPanelsBlueprint;

    void OnDestroy() override;
    void OnClickReward();
    void OnClickNext();
    void GrantReward(int multiplier);
    void DisableRewardBtn(int grantedCoins);
    void Finish();

    Ref<Button> _rewardBtn;
    Ref<Button> _nextBtn;
    /// What the video would bring.
    Ref<Text> _coinText;
    /// The next button's caption.
    Ref<Text> _getCoinText;
    Ref<BonusRoulette> _roulette;

    int _coinCount = 0;
    bool _isPaid = false;
    bool _isShowingRectangle = false;
    Routine _autoNextStream;
};

}  // namespace brisquel
