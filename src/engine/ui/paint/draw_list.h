#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace brisquel {

class Texture;

struct CanvasVertex {
    /// In canvas units.
    Vec2 position;
    Vec2 uv;
    /// Premultiplied.
    Color color;
};

/// A frame's interface as triangles, in the order of drawing.
struct DrawList {
    /// A run of indices that share a texture, which is null for plain colour.
    struct Batch {
        const Texture* texture;
        std::size_t first;
        std::size_t count;
    };

    /// The polygon is convex.
    void Add(std::span<const CanvasVertex> polygon, const Texture* texture);
    void Clear();

    std::vector<CanvasVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace brisquel
