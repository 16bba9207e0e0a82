#include "engine/ui/rounded_rect.h"

#include "engine/ui/paint/round_shape.h"

namespace brisquel {

void RoundedRect::SetGradient(Color top, Color bottom) {
    _def.top = top;
    _def.bottom = bottom;
}

void RoundedRect::Paint(const Painter& painter) const {
    const Area area = Rect().LocalArea();
    const Gradient fill{GetColor() * _def.top, GetColor() * _def.bottom};
    // The fill ends under the border, or its own smooth edge would show as a fringe around that.
    const float inset = _def.borderColor.a >= 1 ? std::min(_def.borderWidth / 2, painter.PixelSize()) : 0;
    PaintRoundShape(painter, area.Grown(-inset), {.radius = _def.radius - inset, .softness = _def.softness}, fill);
    if (_def.borderWidth <= 0) return;
    const Color border = _def.borderColor * Color().WithAlpha(Alpha());
    PaintRoundShape(painter, area, {.radius = _def.radius, .ringWidth = _def.borderWidth}, border);
}

}  // namespace brisquel
