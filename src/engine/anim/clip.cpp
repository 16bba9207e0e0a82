/*
 * A track is read as a cubic curve through its keys, with tangents worked out from neighbouring
 * keys on each call, so nothing but the keys is stored.
 */
#include "engine/anim/clip.h"

#include <algorithm>

namespace brisquel {
namespace {

Vec3 Slope(const Keyframe& from, const Keyframe& to) {
    // The floor avoids a division by zero for two keys at the same time.
    return (to.value - from.value) / std::max(to.time - from.time, 1e-4f);
}

/// Zero at the ends and wherever the curve turns round, else the harmonic mean of the slopes on both sides.
Vec3 Tangent(const std::vector<Keyframe>& keys, std::size_t index) {
    Vec3 tangent;
    if (index == 0 || index + 1 == keys.size()) return tangent;
    const Vec3 before = Slope(keys[index - 1], keys[index]);
    const Vec3 after = Slope(keys[index], keys[index + 1]);
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Slopes of 1 and 3 give 1.5, nearer the gentler one. Opposite signs, or a flat side,
        // leave the tangent at zero.
        if (product > 0) tangent[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return tangent;
}

}  // namespace

Vec3 Track::Sample(float time) const {
    // This is the first key later than `time`, so the span below can't be zero: of two keys at the
    // same time, the later in the list counts. The track needs at least one key.
    const auto next =
        static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &Keyframe::time) - keys.begin());
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;

    const Keyframe& from = keys[next - 1];
    const Keyframe& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const Vec3 bend = Tangent(keys, next - 1) * (1 - t) - Tangent(keys, next) * t;
    // Between values 0 and 2 with flat tangents, the midpoint is 1. The bend vanishes at both
    // keys, so the curve meets them exactly.
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) + bend * (span * t * (1 - t));
}

}  // namespace brisquel
