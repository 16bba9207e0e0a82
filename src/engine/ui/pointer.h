#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace brisquel {

class Object;
class PointerTarget;
struct InputEvent;

/// Sends the pointer's events to the controls.
class Pointer {
public:
    /// The topmost object that takes the pointer at a canvas point; null when there is none.
    static Object* HitAt(Vec2 point);
    /// The control that a press there would go to; null when there is none.
    static PointerTarget* TargetAt(Vec2 point);
    /// A point at which a press would reach the control, as near to its centre as may be.
    static std::optional<Vec2> FindPointOn(const PointerTarget& target);

    /// Delivers this frame's input to the controls and to the text field that has the focus.
    static void Dispatch();

private:
    static void Handle(const InputEvent& event);
    static void Press(PointerTarget* target, Vec2 point);
    static void Move(Vec2 point);
    static void Release(bool isClick);
    static void Scroll(Vec2 point, Vec2 notches);

    static inline Ref<PointerTarget> _pressed;
    static inline Vec2 _pressPoint;
};

}  // namespace brisquel
