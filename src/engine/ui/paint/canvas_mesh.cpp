#include "engine/ui/paint/canvas_mesh.h"

#include <algorithm>

namespace brisquel {

void CanvasMesh::Add(std::span<const CanvasVertex> polygon, const Texture* texture) {
    const bool isOpaque =
        !texture && std::ranges::all_of(polygon, [](const auto& corner) { return corner.color.a >= 1; });
    if (batches.empty() || batches.back().texture != texture || batches.back().isOpaque != isOpaque) {
        batches.push_back({texture, isOpaque, indices.size(), 0});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    for (std::uint32_t corner = 2; corner < polygon.size(); ++corner) {
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    }
    batches.back().count = indices.size() - batches.back().first;
}

void CanvasMesh::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    coversScreen = false;
}

}  // namespace brisquel
