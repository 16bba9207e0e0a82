/*
 * Builds tweens by handing `Value` a getter and a setter for one property. Whole values go through
 * Property, which binds a pair of member functions, and single coordinates through AnchoredAxis.
 */
#include "engine/ui/ui_tweens.h"

namespace brisquel::Tweens {
namespace {

template <class Target, class T>
Tween Property(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to, float seconds) {
    // The bound functions hold a plain pointer to `target`, so they may be called only while it
    // lives.
    return Value(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

Tween AnchoredAxis(UiRect& target, int axis, float to, float seconds) {
    const auto get = [&target, axis] { return target.AnchoredPosition()[axis]; };
    const auto set = [&target, axis](float value) {
        // The position is read again at each step, so the other axis keeps what something else,
        // such as a second tween, has given it.
        Vec2 position = target.AnchoredPosition();
        position[axis] = value;
        target.SetAnchoredPosition(position);
    };
    return Value(target, get, set, to, seconds);
}

}  // namespace

Tween AnchoredMove(UiRect& target, Vec2 to, float seconds) {
    return Property(target, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, seconds);
}

Tween AnchoredMoveX(UiRect& target, float x, float seconds) {
    return AnchoredAxis(target, 0, x, seconds);
}

Tween AnchoredMoveY(UiRect& target, float y, float seconds) {
    return AnchoredAxis(target, 1, y, seconds);
}

Tween SizeDelta(UiRect& target, Vec2 to, float seconds) {
    return Property(target, &UiRect::SizeDelta, &UiRect::SetSizeDelta, to, seconds);
}

Tween Fill(Graphic& target, float amount, float seconds) {
    return Property(target, &Graphic::FillAmount, &Graphic::SetFillAmount, amount, seconds);
}

}  // namespace brisquel::Tweens
