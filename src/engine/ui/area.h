#pragma once

#include "engine/core/math.h"

namespace brisquel {

/// Distances inwards from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    Insets operator*(float factor) const { return {left * factor, right * factor, top * factor, bottom * factor}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// An upright rectangle, y up.
struct Area {
    Vec2 min;
    Vec2 max;

    static Area Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Area Grown(float margin) const { return {min - margin, max + margin}; }
    Area Inset(const Insets& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    Area Overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Area&) const = default;
};

/// Points of a rectangle as fractions of its size: for anchors, pivots and alignment.
namespace Anchor {
inline const Vec2 TopLeft{0, 1};
inline const Vec2 Top{0.5f, 1};
inline const Vec2 TopRight{1, 1};
inline const Vec2 Left{0, 0.5f};
inline const Vec2 Center{0.5f, 0.5f};
inline const Vec2 Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0};
inline const Vec2 Bottom{0.5f, 0};
inline const Vec2 BottomRight{1, 0};
}  // namespace Anchor

}  // namespace brisquel
