#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace brisquel {

class Text;
class UiGroup;
class UiRect;

/// The toast that tells when a locked feature opens. It goes away by itself, and starts over when shown again.
class FeatUnlockStagePopup : public Component {
public:
    void Show(int stageNum, bool isComingSoon);

private:
    friend struct PopupManagerBlueprint;

    Ref<UiGroup> _canvasGroup;
    Ref<Text> _unlockStageText;
    Ref<UiRect> _panelRectTrn;
    Ref<UiRect> _startRectTrn;
    Ref<UiRect> _destRectTrn;

    Tween _animSeq;
    Tween _fadeTween;
};

}  // namespace brisquel
