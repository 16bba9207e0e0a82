#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "framework/popup/opening.h"

namespace brisquel {

/// How each of the goal panels appears.
inline void FadeIn(Object& panel, UiGroup& group) {
    constexpr float Seconds = 0.2f;
    panel.SetActive(true);
    group.SetAlpha(0);
    Opening::Of(panel).Hold(Tweens::Fade(group, 1, Seconds).SetEase(Ease::Linear));
}

}  // namespace brisquel
