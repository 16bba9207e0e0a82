/*
 * Draws a graphic as far as its fill amount uncovers it, then once more as a glow if it has added
 * light. The fill is made of straight cuts through the painter, each keeping one side of a line,
 * so the derived class paints its full shape and knows nothing of filling. The gleam works the
 * same way: it cuts out a moving band and draws the whole graphic through it.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/paint/painter.h"

namespace brisquel {
namespace {

/// At a right angle to the hand of a clock that has made that many turns from the top, on the side it came from.
Vec2 BehindHand(float turns) {
    // A quarter turn puts the hand to the right and gives {0, 1}, which is up.
    return {-std::cos(2 * Pi * turns), std::sin(2 * Pi * turns)};
}

}  // namespace

void Graphic::Draw(const Painter& painter) const {
    if (_color.a <= 0 || _fillAmount <= 0) return;
    PaintFilled(painter);
    if (_addedColor.r + _addedColor.g + _addedColor.b > 0) PaintFilled(painter.Glowing(_addedColor));
}

void Graphic::CopyLookTo(Graphic& copy) const {
    copy._color = _color;
    copy._addedColor = _addedColor;
    copy._fillAmount = _fillAmount;
    copy._fillMethod = _fillMethod;
    copy._takesPointer = _takesPointer;
}

void Graphic::PaintFilled(const Painter& painter) const {
    if (_fillAmount >= 1) return Paint(painter);
    const Area area = Rect().LocalArea();
    const Vec2 center = area.Center();
    switch (_fillMethod) {
        case FillMethod::Horizontal: return Paint(painter.Cut(area.At({_fillAmount, 0}), {-1, 0}));
        case FillMethod::Vertical: return Paint(painter.Cut(area.At({0, _fillAmount}), {0, -1}));
        case FillMethod::HalfCircle:
            // A fill of 0.5 makes zero turns: the hand points straight up and the left half stays.
            return Paint(
                painter.Cut(area.At(Anchor::Bottom), BehindHand(_fillAmount / 2 - 0.25f), painter.PixelSize()));
        case FillMethod::Circle:
            const Painter behindHand = painter.Cut(center, BehindHand(_fillAmount), painter.PixelSize());
            if (_fillAmount <= 0.5f) return Paint(behindHand.Cut(center, {1, 0}));
            // Two cuts together leave at most half the circle, so a larger fill takes two paints:
            // the whole right half, then the part of the left half behind the hand.
            Paint(painter.Cut(center, {1, 0}));
            Paint(behindHand.Cut(center, {-1, 0}));
    }
}

void Shine::Draw(const Painter& painter, const Graphic& graphic) const {
    const float progress = static_cast<float>(std::fmod(Time::UnscaledNow(), _def.seconds + _def.pause)) / _def.seconds;
    // Negated so that a NaN, as from a cycle of zero length, also draws nothing.
    if (!(progress < 1)) return;
    const Vec2 forward = glm::normalize(Vec2(2, -1));
    const Area area = Rect().LocalArea().Grown(_def.width);
    const Vec2 middle = area.At({progress, 1 - progress});
    const Vec2 halfWidth = forward * _def.width / 2.0f;
    const float softness = _def.width / 2;
    const Painter band = painter.Cut(middle - halfWidth, forward, softness).Cut(middle + halfWidth, -forward, softness);
    graphic.Draw(band.Glowing(Color().WithAlpha(_def.strength)));
}

}  // namespace brisquel
