/*
 * Slides a panel between a remembered place and one off to the side, using a single tween that
 * both directions share. Initialize has to run before Show, which slides to the place recorded
 * there.
 */
#include "screens/outgame/common/panel_move_controller.h"

#include "engine/render/screen.h"
#include "engine/ui/ui_tweens.h"
#include "framework/popup/opening.h"

namespace brisquel {

void PanelMoveController::Initialize() {
    // Read before the panel is moved away below. A call while it is hidden or sliding would record
    // that place instead.
    _defaultPosition = Rect().AnchoredPosition();
    const bool isShown = _def.defaultDisplayType == DefaultDisplayType::Show;
    if (!isShown) Rect().SetAnchoredPosition(GetHidePosition());
    GetObject().SetActive(isShown);
}

void PanelMoveController::Show() {
    GetObject().SetActive(true);
    Opening::Of(GetObject()).Hold(SlideTo(_defaultPosition));
}

void PanelMoveController::Hide() {
    SlideTo(GetHidePosition()).OnComplete(*this, [this] { GetObject().SetActive(false); });
}

Vec2 PanelMoveController::GetHidePosition() const {
    const float side = _def.hidePositionType == HidePositionType::Left ? -1 : 1;
    // On a canvas 1000 wide, a size of 400 gives 1200 for the right and -800 for the left. Keeping
    // the present y makes the slide level.
    return {Rect().SizeDelta().x / 2 + side * Screen::CanvasSize().x, Rect().AnchoredPosition().y};
}

Tween PanelMoveController::SlideTo(Vec2 position) {
    // A slide that is overtaken must not finish later and switch the panel off under the new one.
    _slide.Kill();
    _slide = Tweens::AnchoredMove(Rect(), position, _def.movingTime).SetEase(_def.movingEase);
    return _slide;
}

}  // namespace brisquel
