/*
 * Paints a shade around a hole that shrinks onto a target, and lets the pointer through only at
 * that target. `Play` stores the target and the starting time, from which each paint derives the
 * animation. A static reference holds the open mask, so opening one closes the one before.
 */
#include "engine/ui/highlight_mask.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/paint/round_shape.h"

namespace brisquel {
namespace {

constexpr float ClosingSeconds = 0.4f;
constexpr float OpeningMargin = 400;

}  // namespace

void HighlightMask::Play(UiRect& target) {
    // Must come before the target is stored: the open mask may be this one, and `Close` clears its
    // target.
    if (_open) _open->Close();
    _open = this;
    _target = target;
    _openedAt = Time::UnscaledNow();
    GetObject().SetActive(true);
}

void HighlightMask::Close() {
    if (Open() == this) _open = nullptr;
    _target = nullptr;
    GetObject().SetActive(false);
}

bool HighlightMask::TakesPointerAt(Vec2 point) const {
    return _target && !Hole().Overlap(_target->WorldArea()).Contains(point);
}

void HighlightMask::OnAttach() {
    Graphic::OnAttach();
    Close();
}

void HighlightMask::LateUpdate() {
    if (!_target || !_target->GetObject().IsActiveInHierarchy()) return Close();
    if (_def.marker) _def.marker->SetPosition(_target->WorldCenter());
}

void HighlightMask::Paint(const Painter& painter) const {
    if (!_target) return;
    // Falls from 1 to 0. After 0.2 seconds it is 0.5, so the hole has 400 * 0.125 = 50 units extra
    // and the shade is at 75% of its alpha.
    const float open = 1 - Clamp01(static_cast<float>(Time::UnscaledNow() - _openedAt) / ClosingSeconds);
    const float extra = OpeningMargin * open * open * open;
    const Area hole = Hole().Grown(_def.margin + extra);
    const Color shade = GetColor().WithAlpha(Alpha() * (1 - open * open));
    // The hole is in world space, so the object's own placement is replaced by the identity.
    PaintAroundHole(painter.Placed(Mat4(1)), {{0, 0}, Screen::CanvasSize()}, hole, _def.radius, shade);
}

Area HighlightMask::Hole() const {
    const Area target = _target->WorldArea();
    return Area::Around(target.Center(), target.Size() * _targetSize);
}

}  // namespace brisquel
