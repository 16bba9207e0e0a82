#pragma once

#include <optional>

#include "engine/scene/listed_component.h"
#include "engine/ui/drag_tracker.h"
#include "engine/ui/pointer_target.h"

namespace brisquel {

/// A window onto a taller child, which the player drags, flings or wheels up and down. The content is docked to the
/// top, so its anchored y is the distance scrolled, and may be set freely. Brings its own mask. While disabled it takes
/// no input and leaves the content where it is put.
class ScrollView final : public ListedComponent<ScrollView, PointerTarget> {
public:
    explicit ScrollView(UiRect& content) : _content(content) {}

    UiRect& Content() const { return *_content; }
    /// The anchored y at which the content's end is in view.
    float MaxScroll() const;

    /// Runs after the layouts, since the limits depend on them.
    static void StepAll();

private:
    void OnAttach() override;
    void OnDisable() override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool isClick) override;
    bool StealsDrag(Vec2 movement) const override { return std::abs(movement.y) >= std::abs(movement.x); }
    bool OnWheel(Vec2 notches) override;

    void Step();
    void Glide(float seconds);
    float Scroll() const { return _content->AnchoredPosition().y; }
    void ScrollTo(float scroll);
    float Clamped(float scroll) const;

    Ref<UiRect> _content;
    std::optional<DragTracker> _drag;
    float _scrollAtPress = 0;
    float _speed = 0;
    /// Where this view last put the content; anywhere else, someone else has moved it.
    float _ownScroll = 0;
};

}  // namespace brisquel
