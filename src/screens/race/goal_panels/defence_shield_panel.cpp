/*
 * Fades the notice in while it grows from nothing to its own size.
 */
#include "screens/race/goal_panels/defence_shield_panel.h"

#include "screens/race/goal_panels/fade_in.h"

namespace brisquel {

void DefenceShieldPanel::Show() {
    constexpr float GrowSeconds = 0.2f;
    FadeIn(GetObject(), *_canvasGroup);
    // Read before the scale is zeroed, or the tween would have no size to grow to.
    const Vec3 scale = GetObject().LocalScale();
    GetObject().SetLocalScale(0);
    Tweens::Scale(GetObject(), scale, GrowSeconds).SetEase(Ease::InSine);
}

}  // namespace brisquel
