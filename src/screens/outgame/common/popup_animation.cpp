#include "screens/outgame/common/popup_animation.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace brisquel {

void PopupAnimation::Pop(float from, float to, Ease ease, std::function<void()> onFinished) {
    constexpr float PopSeconds = 0.2f;
    _animation.Kill();
    GetObject().SetLocalScale(from);
    _animation = Tweens::Scale(GetObject(), to, PopSeconds).SetEase(ease);
    if (onFinished) _animation.OnComplete(*this, std::move(onFinished));
}

}  // namespace brisquel
