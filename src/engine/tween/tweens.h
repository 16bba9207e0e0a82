#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

/// The ways to make a tween. Each starts by itself, from the value that its target has when it first runs, and ends
/// with that target. Positions and angles are in world space unless the name says local.
namespace brisquel::Tweens {

/// The general form: `begin` runs once, and returns the function that shows an eased progress from 0 to 1.
Tween Custom(const Owner& target, float seconds, std::function<std::function<void(float)>()> begin);

/// Any value with `+`, `-` and `* float`, read by `get` and written by `set`.
template <class T, class Get, class Set>
Tween Value(const Owner& target, Get get, Set set, T to, float seconds) {
    return Custom(target, seconds, [=] {
        return [=, from = T(get())](float progress) { set(progress == 1 ? to : from + (to - from) * progress); };
    });
}

Tween Number(const Owner& target, float from, float to, float seconds, std::function<void(float)> set);
/// Rounds to the nearest integer.
Tween Count(const Owner& target, int from, int to, float seconds, std::function<void(int)> set);

/// For anything with `Alpha` and `SetAlpha`.
template <class Target>
Tween Fade(Target& target, float alpha, float seconds) {
    return Value(
        target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); }, alpha, seconds);
}

Tween Move(Object& target, Vec3 to, float seconds);
Tween MoveX(Object& target, float x, float seconds);
Tween MoveY(Object& target, float y, float seconds);
Tween MoveZ(Object& target, float z, float seconds);
Tween MoveBy(Object& target, Vec3 offset, float seconds);
/// Lasts as long as the way from the present position takes at `speed`.
Tween MoveAtSpeed(Object& target, Vec3 to, float speed);
Tween LocalMove(Object& target, Vec3 to, float seconds);
Tween LocalMoveY(Object& target, float y, float seconds);
Tween LocalMoveBy(Object& target, Vec3 offset, float seconds);
/// One arc that rises `height` above the straight line.
Tween Jump(Object& target, Vec3 to, float height, float seconds);
Tween LocalJump(Object& target, Vec3 to, float height, float seconds);

Tween Scale(Object& target, Vec3 to, float seconds);
Tween Scale(Object& target, float to, float seconds);

/// Each angle takes the shorter way round.
Tween Rotate(Object& target, Vec3 degrees, float seconds);
Tween LocalRotate(Object& target, Vec3 degrees, float seconds);
/// Goes all the way to the angles given, even past 360 degrees.
Tween LocalSpin(Object& target, Vec3 degrees, float seconds);

struct ShakeDef {
    float seconds = 0.5f;
    /// How far it swings.
    float strength = 5;
    /// Swings a second.
    int vibrato = 15;
    /// By how many degrees a swing may differ from the opposite of the one before.
    float randomness = 1;
};

/// Shakes the local position in x and y at full strength throughout, and ends where it began.
Tween Shake(Object& target, const ShakeDef& def);

}  // namespace brisquel::Tweens
