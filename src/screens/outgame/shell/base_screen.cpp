/*
 * Shifts a panel 10000 units left while it is active, then restores its remembered position before
 * hiding it.
 */
#include "screens/outgame/shell/base_screen.h"

namespace brisquel {

void BaseScreenView::LayOutUnseen() {
    constexpr float FarAway = 10000;
    const Vec2 place = Rect().AnchoredPosition();
    GetObject().SetActive(true);
    Rect().SetAnchoredPosition(place - Vec2(FarAway, 0));
    AfterFrames(2, [this, place] {
        Rect().SetAnchoredPosition(place);
        GetObject().SetActive(false);
    });
}

}  // namespace brisquel
