#pragma once

#include "engine/core/subject.h"
#include "engine/scene/component.h"

namespace brisquel {

class Button;
class Text;

/// Offers a start with a big snowball for a video. It shows a spinner until a video has been ready once.
class HomeRewardBtn : public Component {
public:
    void Init();
    void CheckReadyReward();

    /// Signals when the video has been watched.
    Subject<> BoostStartAction;

private:
    friend struct HomePanelBlueprint;

    Ref<Object> _loadingImageTrn;
    Ref<Object> _activeImageTrn;
    Ref<Button> _rewardBtn;
    Ref<Text> _boostText;

    Routine _loadingDisposable;
    bool _isReadyReward = false;
};

}  // namespace brisquel
