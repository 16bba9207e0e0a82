#pragma once

#include "engine/ui/graphic.h"

namespace brisquel {

struct HighlightMaskDef {
    Color color{0, 0, 0, 0.7f};
    float margin = 14;
    float radius = 28;
    /// Kept on the middle of the hole, such as a pointing hand; may be null.
    Ref<Object> marker;
};

/// Darkens the whole play area and blocks the pointer, except in a hole that closes in on one control and follows it.
/// Its object is active only while it is open, and one is open at a time.
class HighlightMask final : public Graphic {
public:
    explicit HighlightMask(const HighlightMaskDef& def = {}) : Graphic(def.color, true), _def(def) {}

    /// The hole's size as fractions of the target's.
    void SetTargetSize(Vec2 fractions) { _targetSize = fractions; }
    /// Opens until `Close`, or until the target is hidden.
    void Play(UiRect& target);
    void Close();
    /// Null when none is open.
    static HighlightMask* Open() { return _open.Get(); }

    bool TakesPointerAt(Vec2 point) const override;

private:
    void OnAttach() override;
    void LateUpdate() override;
    void Paint(const Painter& painter) const override;
    /// In world space.
    Area Hole() const;

    HighlightMaskDef _def;
    Vec2 _targetSize{1};
    Ref<UiRect> _target;
    double _openedAt = 0;
    static inline Ref<HighlightMask> _open;
};

}  // namespace brisquel
