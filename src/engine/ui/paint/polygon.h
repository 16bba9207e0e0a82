#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace brisquel {

struct CanvasVertex {
    /// In canvas units.
    Vec2 position;
    Vec2 uv;
    /// Premultiplied.
    Color color;
};

/// The corners of a convex polygon, in order.
using Polygon = std::span<const CanvasVertex>;

/// The part of the polygon where `depth`, a linear function of the position, is not negative.
template <class Depth>
std::vector<CanvasVertex> KeepInside(Polygon polygon, Depth depth) {
    std::vector<CanvasVertex> kept;
    kept.reserve(polygon.size() + 1);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const CanvasVertex& from = polygon[i];
        const CanvasVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = depth(from.position);
        const float toDepth = depth(to.position);
        if (fromDepth >= 0) kept.push_back(from);
        if (fromDepth * toDepth >= 0) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({from.position + (to.position - from.position) * t, glm::mix(from.uv, to.uv, t),
                        Mix(from.color, to.color, t)});
    }
    return kept;
}

}  // namespace brisquel
