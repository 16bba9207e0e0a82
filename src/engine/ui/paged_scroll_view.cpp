/*
 * Scrolls between pages by means of two values: the whole page it is heading for, and the
 * fractional position shown now. While a drag exists, the pointer sets the position and `Update`
 * only measures speed. Once it is released, the drag's speed picks a page and `Update` eases the
 * position towards it.
 */
#include "engine/ui/paged_scroll_view.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace brisquel {
namespace {

constexpr float SettleRate = 14;
/// A swipe counts as if it went on for this long.
constexpr float SwipeSeconds = 0.3f;
constexpr float OverscrollGive = 0.3f;

}  // namespace

void PagedScrollView::SetPageCount(int count) {
    // At least one page, so that the clamps to the last page have a valid range.
    _pageCount = std::max(1, count);
    if (_page.Value() >= _pageCount) JumpTo(_pageCount - 1);
}

void PagedScrollView::ScrollTo(int page) {
    _page.Set(std::clamp(page, 0, _pageCount - 1));
}

void PagedScrollView::JumpTo(int page) {
    // Without this a running drag would go on moving the position from where it was pressed.
    _drag.reset();
    ScrollTo(page);
    SetPosition(static_cast<float>(_page.Value()));
}

void PagedScrollView::OnAttach() {
    PointerTarget::OnAttach();
    if (!GetObject().Get<Mask>()) GetObject().Add<Mask>();
}

void PagedScrollView::Update() {
    if (_drag) return _drag->Step();
    const auto page = static_cast<float>(_page.Value());
    // The decay depends on the time passed and not on the number of frames; about half the
    // distance is left after 0.05 seconds.
    const float remaining = (_position.Value() - page) * std::exp(-SettleRate * Time::UnscaledDelta());
    SetPosition(page + (std::abs(remaining) < 1e-3f ? 0 : remaining));
}

void PagedScrollView::OnPress(Vec2 point) {
    _drag.emplace(ToPages(point));
    _positionAtPress = _position.Value();
}

void PagedScrollView::OnDrag(Vec2 point) {
    if (!_drag) return;
    _drag->MoveTo(ToPages(point));
    const float wanted = _positionAtPress + _drag->Distance();
    // Within the pages both ends of the blend are equal. Past the first page, a wanted -0.5 shows
    // as -0.15.
    SetPosition(std::lerp(std::clamp(wanted, 0.0f, static_cast<float>(_pageCount - 1)), wanted, OverscrollGive));
}

void PagedScrollView::OnRelease(bool) {
    if (!_drag) return;
    const float position = _position.Value();
    // A swipe goes no further than the neighbouring whole page: from 1.2 at 10 pages a second the
    // aim would be 4.2, but is held to 2.
    const float aim = std::clamp(position + _drag->Speed() * SwipeSeconds, std::floor(position), std::ceil(position));
    _drag.reset();
    ScrollTo(static_cast<int>(std::lround(aim)));
}

bool PagedScrollView::OnWheel(Vec2 notches) {
    ScrollTo(_page.Value() + static_cast<int>(glm::sign(notches.x - notches.y)));
    return true;
}

float PagedScrollView::ToPages(Vec2 point) const {
    return -Rect().ToLocal(point).x / std::max(1.0f, Rect().Width());
}

void PagedScrollView::SetPosition(float position) {
    if (_content) _content->SetAnchoredPosition({-position * Rect().Width(), _content->AnchoredPosition().y});
    _position.Set(position);
}

}  // namespace brisquel
