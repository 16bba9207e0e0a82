#pragma once

#include <optional>

#include "engine/core/observable.h"
#include "engine/ui/drag_tracker.h"
#include "engine/ui/pointer_target.h"

namespace brisquel {

/// Pages side by side, each as wide as this rectangle, which the player swipes or wheels through; it comes to rest on
/// a whole page. Brings its own mask. It moves `content`, if there is one; else the pages follow `Position`.
class PagedScrollView final : public PointerTarget {
public:
    explicit PagedScrollView(Ref<UiRect> content = nullptr) : _content(content) {}

    void SetPageCount(int count);
    /// The page that it rests on or is heading for.
    const Observable<int>& Page() const { return _page; }
    /// In pages: 1.5 is half way from the second to the third.
    const Observable<float>& Position() const { return _position; }

    /// Both clamp to the pages there are.
    void ScrollTo(int page);
    void JumpTo(int page);

private:
    void OnAttach() override;
    void Update() override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool isClick) override;
    bool StealsDrag(Vec2 movement) const override { return std::abs(movement.x) > std::abs(movement.y); }
    bool OnWheel(Vec2 notches) override;

    float ToPages(Vec2 point) const;
    void SetPosition(float position);

    Ref<UiRect> _content;
    int _pageCount = 1;
    Observable<int> _page;
    Observable<float> _position;
    std::optional<DragTracker> _drag;
    float _positionAtPress = 0;
};

}  // namespace brisquel
