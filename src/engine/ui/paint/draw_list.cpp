/*
 * Collects convex polygons as triangle fans and lets neighbours in painting order share a batch
 * while their texture stays the same.
 */
#include "engine/ui/paint/draw_list.h"

namespace brisquel {

void DrawList::Add(std::span<const CanvasVertex> polygon, const Texture* texture) {
    if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, indices.size(), 0});
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    // Corners 0 1 2 3 give 0 1 2 and 0 2 3.
    for (std::uint32_t corner = 2; corner < polygon.size(); ++corner) {
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    }
    batches.back().count = indices.size() - batches.back().first;
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

}  // namespace brisquel
