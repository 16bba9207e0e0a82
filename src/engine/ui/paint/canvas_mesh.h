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
struct CanvasMesh {
    /// A run of indices drawn alike.
    struct Batch {
        /// Null for plain colour.
        const Texture* texture;
        /// Needs no blending.
        bool isOpaque;
        std::size_t first;
        std::size_t count;
    };

    /// The polygon is convex.
    void Add(std::span<const CanvasVertex> polygon, const Texture* texture);
    void Clear();

    std::vector<CanvasVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    /// Nothing beneath it can be seen.
    bool coversScreen = false;
};

}  // namespace brisquel
