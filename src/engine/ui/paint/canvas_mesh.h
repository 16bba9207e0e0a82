#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/area.h"
#include "engine/ui/paint/polygon.h"

namespace brisquel {

class Texture;

/// A frame's interface as triangles. Pixels are what a software driver pays for, so whatever lies under an opaque
/// rectangle is cut away; those rectangles then need no order, and are drawn first, in one call and without blending.
class CanvasMesh {
public:
    /// A run of indices drawn alike.
    struct Batch {
        /// Null for plain colour.
        const Texture* texture;
        bool isOpaque;
        std::size_t first;
        std::size_t count;
    };

    void Clear();
    /// On top of all so far.
    void Add(Polygon polygon, const Texture* texture);
    /// Makes the triangles. Call after the last `Add`.
    void Build();

    const std::vector<CanvasVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }
    /// Whether one opaque rectangle hides all of the area.
    bool Covers(const Area& area) const;
    /// The opaque rectangle of the largest area, or an empty one.
    Area LargestCover() const;

private:
    struct Piece {
        std::size_t first;
        std::size_t count;
        const Texture* texture;
        bool isOpaque;
        /// The covers from this one on lie above it.
        std::size_t firstCover;
    };

    void AddUncovered(Polygon polygon, const Piece& piece, std::size_t firstCover);
    void Triangulate(Polygon polygon, const Piece& piece);

    std::vector<CanvasVertex> _corners;
    std::vector<Piece> _pieces;
    std::vector<Area> _covers;

    std::vector<CanvasVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

}  // namespace brisquel
