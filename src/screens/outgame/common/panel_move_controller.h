#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

namespace brisquel {

/// Slides its object's rectangle in from one side of the screen, and out again. Its buttons take no tap while it slides
/// in.
class PanelMoveController : public UiElement {
public:
    enum class HidePositionType { Left, Right };
    enum class DefaultDisplayType { Hide, Show };

    struct Def {
        HidePositionType hidePositionType = HidePositionType::Right;
        DefaultDisplayType defaultDisplayType = DefaultDisplayType::Hide;
        float movingTime = 0.25f;
        Ease movingEase = Ease::OutQuad;
    };

    explicit PanelMoveController(const Def& def) : _def(def) {}

    /// Takes the present place as the one to be shown at.
    void Initialize();
    void Show();
    void Hide();
    Vec2 GetHidePosition() const;

private:
    Tween SlideTo(Vec2 position);

    Def _def;
    Vec2 _defaultPosition;
    Tween _slide;
};

}  // namespace brisquel
