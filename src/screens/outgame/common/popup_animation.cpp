/*
 * Runs both pops through one function that owns the only tween. Show hands that tween to the
 * opening afterwards, since it doesn't exist before Pop returns.
 */
#include "screens/outgame/common/popup_animation.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "framework/popup/opening.h"

namespace brisquel {

void PopupAnimation::Show(std::function<void()> onFinished) {
    Pop(0, 1, Ease::OutQuart, std::move(onFinished));
    Opening::Of(GetObject()).Hold(_animation);
}

void PopupAnimation::Pop(float from, float to, Ease ease, std::function<void()> onFinished) {
    constexpr float PopSeconds = 0.2f;
    _animation.Kill();
    // Hiding a popup that is still at 0.6 therefore jumps to 1 before it shrinks.
    GetObject().SetLocalScale(from);
    _animation = Tweens::Scale(GetObject(), to, PopSeconds).SetEase(ease);
    if (onFinished) _animation.OnComplete(*this, std::move(onFinished));
}

}  // namespace brisquel
