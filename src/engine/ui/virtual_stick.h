#pragma once

#include <optional>

#include "engine/ui/pointer_target.h"

namespace brisquel {

struct VirtualStickDef {
    /// Shown under the finger while it is down, with `knob` as its child. Both may be null.
    Ref<Object> base;
    Ref<Object> knob;
    /// How far the knob goes; beyond that the base trails after the finger.
    float radius = 80;
    /// As a fraction of the radius.
    float deadZone = 0.08f;
};

/// A floating stick: it centres wherever its rectangle is pressed. Without a finger on it, it reports the arrow keys,
/// WASD or a stick held through `Input`.
class VirtualStick final : public PointerTarget {
public:
    explicit VirtualStick(const VirtualStickDef& def = {}) : _def(def) {}

    /// At most 1 long, y up; zero when let go.
    Vec2 Direction() const;

private:
    void OnAttach() override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool isClick) override;
    bool AdoptsPointer() const override { return true; }
    void Show() const;

    VirtualStickDef _def;
    std::optional<Vec2> _center;
    Vec2 _offset;
};

}  // namespace brisquel
