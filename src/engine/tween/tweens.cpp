/*
 * Builds tweens out of pairs of functions: an outer one that runs when the tween first shows, to
 * read the start value, and the inner one it returns, which sets the target for a given progress.
 * The public functions pick a property and a helper, and the calls end in `Custom`, which makes
 * the timeline. The functions hold a plain reference to the target; the timeline checks that its
 * target is alive before it shows anything.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/timeline.h"

namespace brisquel::Tweens {
namespace {

/// One of a transform's vectors.
struct Property {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};

constexpr Property Position{&Transform::Position, &Transform::SetPosition};
constexpr Property LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property Angles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Property LocalAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};

/// Goes to the value that `end` makes of the start value.
template <class End>
Tween Change(Object& target, Property property, float seconds, End end) {
    return Custom(target, seconds, [&target, property, end] {
        // Both ends are fixed at the first run, so later loops and a `Restart` go between the same
        // two values.
        const Vec3 from = (target.*property.get)();
        return [&target, property, from, to = end(from)](float t) { (target.*property.set)(glm::mix(from, to, t)); };
    });
}

Tween ChangeTo(Object& target, Property property, Vec3 to, float seconds) {
    return Change(target, property, seconds, [to](Vec3) { return to; });
}

Tween ChangeBy(Object& target, Property property, Vec3 offset, float seconds) {
    return Change(target, property, seconds, [offset](Vec3 from) { return from + offset; });
}

// Adds to the straight line a parabola that is 0 at both ends and `height` in the middle: with a
// height of 2, progress 0.25 adds 4 * 2 * 0.25 * 0.75 = 1.5.
Tween Arc(Object& target, Property property, Vec3 to, float height, float seconds) {
    return Custom(target, seconds, [&target, property, to, height] {
        return [&target, property, to, height, from = (target.*property.get)()](float t) {
            (target.*property.set)(glm::mix(from, to, t) + Axis::Up * (4 * height * t * (1 - t)));
        };
    });
}

Tween Turn(Object& target, Property property, Vec3 to, float seconds) {
    return Change(target, property, seconds, [to](Vec3 from) {
        // From 350 to 10 degrees the change is 20, so the turn ends at 370 instead of going back
        // by 340.
        return from + Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    });
}

/// Leaves the other two axes to whoever else moves them.
Tween ChangeAxis(Object& target, Property property, int axis, float to, float seconds) {
    const auto get = [&target, property, axis] { return (target.*property.get)()[axis]; };
    const auto set = [&target, property, axis](float value) {
        Vec3 vector = (target.*property.get)();
        vector[axis] = value;
        (target.*property.set)(vector);
    };
    return Value(target, get, set, to, seconds);
}

/// The corners of a shake, the first and last being the rest position.
std::vector<Vec3> ShakeOffsets(const ShakeDef& def) {
    RandomStream random(Time::Frame());
    // The defaults give 0.5 * 15 = 7.5, cut to 7 swings between 8 corners. There are at least 2
    // swings, so even the shortest shake has a corner between its two ends.
    std::vector<Vec3> offsets(std::max(2, static_cast<int>(def.seconds * def.vibrato)) + 1);
    float angle = random.Range(0.0f, 360.0f);
    for (std::size_t i = 1; i + 1 < offsets.size(); ++i) {
        // Each corner lies roughly opposite the last: after 30 degrees, a randomness of 1 gives
        // one between 209 and 211.
        angle += 180 + random.Range(-def.randomness, def.randomness);
        offsets[i] = Euler({0, 0, angle}) * Axis::Right * def.strength;
    }
    return offsets;
}

}  // namespace

Tween Custom(const Owner& target, float seconds, std::function<std::function<void(float)>()> begin) {
    return Tween(Timeline::Create(target, seconds, std::move(begin)));
}

Tween Number(const Owner& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Value(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Count(const Owner& target, int from, int to, float seconds, std::function<void(int)> set) {
    // The tween runs a progress instead of the numbers, since a float can't hold every integer
    // above 16777216. From 0 to 10, progress 0.34 gives 3.4 and sets 3.
    return Number(target, 0, 1, seconds, [from, to, set = std::move(set)](float t) {
        set(static_cast<int>(std::lround(std::lerp(double(from), double(to), double(t)))));
    });
}

Tween Move(Object& target, Vec3 to, float seconds) {
    return ChangeTo(target, Position, to, seconds);
}

Tween MoveX(Object& target, float x, float seconds) {
    return ChangeAxis(target, Position, 0, x, seconds);
}

Tween MoveY(Object& target, float y, float seconds) {
    return ChangeAxis(target, Position, 1, y, seconds);
}

Tween MoveZ(Object& target, float z, float seconds) {
    return ChangeAxis(target, Position, 2, z, seconds);
}

Tween MoveBy(Object& target, Vec3 offset, float seconds) {
    return ChangeBy(target, Position, offset, seconds);
}

Tween MoveAtSpeed(Object& target, Vec3 to, float speed) {
    // The distance is measured now, though the tween reads its start only when it first runs. 10
    // units at speed 5 take 2 s; a speed of 0 or less gives no duration, so the first step goes
    // all the way.
    return Move(target, to, speed > 0 ? glm::distance(target.Position(), to) / speed : 0);
}

Tween LocalMove(Object& target, Vec3 to, float seconds) {
    return ChangeTo(target, LocalPosition, to, seconds);
}

Tween LocalMoveY(Object& target, float y, float seconds) {
    return ChangeAxis(target, LocalPosition, 1, y, seconds);
}

Tween LocalMoveBy(Object& target, Vec3 offset, float seconds) {
    return ChangeBy(target, LocalPosition, offset, seconds);
}

Tween Jump(Object& target, Vec3 to, float height, float seconds) {
    return Arc(target, Position, to, height, seconds);
}

Tween LocalJump(Object& target, Vec3 to, float height, float seconds) {
    return Arc(target, LocalPosition, to, height, seconds);
}

Tween Scale(Object& target, Vec3 to, float seconds) {
    return ChangeTo(target, LocalScale, to, seconds);
}

Tween Scale(Object& target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween Rotate(Object& target, Vec3 degrees, float seconds) {
    return Turn(target, Angles, degrees, seconds);
}

Tween LocalRotate(Object& target, Vec3 degrees, float seconds) {
    return Turn(target, LocalAngles, degrees, seconds);
}

Tween LocalSpin(Object& target, Vec3 degrees, float seconds) {
    // Without `DeltaAngle`, going from 0 to 720 makes two full turns.
    return ChangeTo(target, LocalAngles, degrees, seconds);
}

Tween Shake(Object& target, const ShakeDef& def) {
    const auto begin = [&target, def] {
        // Each step adds only the change of the offset, so shakes may overlap and the object may be moved meanwhile.
        return [&target, offsets = ShakeOffsets(def), applied = Vec3(0)](float t) mutable {
            const float along = Clamp01(t) * static_cast<float>(offsets.size() - 1);
            // At progress 1 `along` is the last index itself; holding `corner` one short of it
            // keeps `corner + 1` in range, and the full mix gives the last corner.
            const std::size_t corner = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
            const Vec3 offset = glm::mix(offsets[corner], offsets[corner + 1], along - static_cast<float>(corner));
            target.SetLocalPosition(target.LocalPosition() + offset - std::exchange(applied, offset));
        };
    };
    // Linear, so that the swings take equally long; the default ease would slow the shake towards
    // its end.
    return Custom(target, def.seconds, begin).SetEase(Ease::Linear);
}

}  // namespace brisquel::Tweens
