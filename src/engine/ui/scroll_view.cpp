/*
 * Scrolls a child by its anchored y, from 0 to `MaxScroll()`, with some give beyond either end. A
 * drag sets the position directly and leaves a speed on release, which `Step` then uses up as a
 * fling while drawing the content back within its limits. Moves made here go through `ScrollTo`,
 * which records the result.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace brisquel {
namespace {

/// The rates, in 1/s, at which a fling dies down, does so beyond an end, and at which the content returns from there.
constexpr float Friction = 3;
constexpr float EndFriction = 30;
constexpr float Rebound = 14;
constexpr float RestSpeed = 10;
constexpr float MaxOverscroll = 160;
constexpr float WheelStep = 110;

}  // namespace

float ScrollView::MaxScroll() const {
    // Content shorter than the window gives 0, which also keeps the range in `Clamped` valid.
    return std::max(0.0f, _content->Height() - Rect().Height());
}

void ScrollView::StepAll() {
    for (ScrollView* view : AllLive()) view->Step();
}

void ScrollView::OnAttach() {
    PointerTarget::OnAttach();
    if (!GetObject().Get<Mask>()) GetObject().Add<Mask>();
}

void ScrollView::OnDisable() {
    ListedComponent::OnDisable();
    _drag.reset();
    _speed = 0;
}

void ScrollView::OnPress(Vec2 point) {
    _drag.emplace(Rect().ToLocal(point).y);
    _scrollAtPress = Scroll();
}

void ScrollView::OnDrag(Vec2 point) {
    if (!_drag) return;
    _drag->MoveTo(Rect().ToLocal(point).y);
    const float wanted = _scrollAtPress + _drag->Distance();
    const float beyond = wanted - Clamped(wanted);
    // The further past an end, the less the content follows: 160 beyond shows as 160 * 160 / 480,
    // about 53, and no pull reaches 160.
    ScrollTo(Clamped(wanted) + MaxOverscroll * beyond / (2 * MaxOverscroll + std::abs(beyond)));
}

void ScrollView::OnRelease(bool) {
    _speed = _drag ? _drag->Speed() : 0;
    _drag.reset();
}

bool ScrollView::OnWheel(Vec2 notches) {
    _speed = 0;
    ScrollTo(Clamped(Scroll() - notches.y * WheelStep));
    return true;
}

void ScrollView::Step() {
    if (_drag) return _drag->Step();
    // A position other than the recorded one was set from outside: that stops the fling and is
    // only clamped.
    if (Scroll() == _ownScroll) return Glide(Time::UnscaledDelta());
    _speed = 0;
    ScrollTo(Clamped(Scroll()));
}

void ScrollView::Glide(float seconds) {
    const float scroll = Scroll() + _speed * seconds;
    const float beyond = scroll - Clamped(scroll);
    _speed *= std::exp(-seconds * (beyond == 0 ? Friction : EndFriction));
    if (std::abs(_speed) < RestSpeed) _speed = 0;
    // The overshoot decays exponentially: 100 beyond is about 25 after 0.1 s. Under 0.1 it snaps
    // to the limit, so the content comes to rest.
    const float remaining = std::clamp(beyond, -MaxOverscroll, MaxOverscroll) * std::exp(-seconds * Rebound);
    ScrollTo(Clamped(scroll) + (std::abs(remaining) < 0.1f ? 0 : remaining));
}

void ScrollView::ScrollTo(float scroll) {
    if (scroll != Scroll()) _content->SetAnchoredPosition({_content->AnchoredPosition().x, scroll});
    _ownScroll = Scroll();
}

float ScrollView::Clamped(float scroll) const {
    return std::clamp(scroll, 0.0f, MaxScroll());
}

}  // namespace brisquel
