/*
 * Collects polygons in drawing order and turns them into indexed triangles, leaving out what
 * opaque rectangles on top would hide. `Add` only records pieces and covers; `Build` does the
 * cutting, and so must come after the last `Add`, with `Clear` before the next round. Triangles
 * that follow one another with the same texture and opacity share a batch.
 */
#include "engine/ui/paint/canvas_mesh.h"

#include <algorithm>

namespace brisquel {
namespace {

/// Far less than a pixel, and far more than a rounding error.
constexpr float Hairline = 1e-3f;

Area BoundsOf(Polygon polygon) {
    Area bounds{polygon[0].position, polygon[0].position};
    for (const CanvasVertex& corner : polygon) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    return bounds;
}

bool IsOpaqueRectangle(Polygon polygon) {
    if (polygon.size() != 4) return false;
    // Each side must run along an axis, which means that it hardly changes in one of its
    // coordinates.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 side = glm::abs(polygon[i].position - polygon[(i + 1) % polygon.size()].position);
        if (polygon[i].color.a < 0.999f || std::min(side.x, side.y) > Hairline) return false;
    }
    return true;
}

}  // namespace

void CanvasMesh::Clear() {
    _corners.clear();
    _pieces.clear();
    _covers.clear();
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void CanvasMesh::Add(Polygon polygon, const Texture* texture) {
    const bool isOpaque = !texture && IsOpaqueRectangle(polygon);
    if (isOpaque) _covers.push_back(BoundsOf(polygon));
    // The piece's own cover is already counted here, so it is compared only with covers added
    // later, which lie above it, and does not hide itself.
    _pieces.push_back({_corners.size(), polygon.size(), texture, isOpaque, _covers.size()});
    _corners.insert(_corners.end(), polygon.begin(), polygon.end());
}

void CanvasMesh::Build() {
    // Opaque parts may go first because whatever a later cover hides has been cut away, so nothing
    // left over from below can land on top of it. The others keep their order, which blending
    // needs.
    for (const bool isOpaque : {true, false}) {
        for (const Piece& piece : _pieces) {
            if (piece.isOpaque != isOpaque) continue;
            AddUncovered(Polygon(_corners).subspan(piece.first, piece.count), piece, piece.firstCover);
        }
    }
}

bool CanvasMesh::Covers(const Area& area) const {
    // One cover must contain the whole area; several that do so only together do not count.
    return std::ranges::any_of(_covers, [&](const Area& cover) { return cover.Overlap(area) == area; });
}

Area CanvasMesh::LargestCover() const {
    const auto area = [](const Area& cover) { return cover.Size().x * cover.Size().y; };
    const auto largest = std::ranges::max_element(_covers, {}, area);
    return largest == _covers.end() ? Area{} : *largest;
}

void CanvasMesh::AddUncovered(Polygon polygon, const Piece& piece, std::size_t firstCover) {
    if (polygon.size() < 3) return;
    // Shrunk a little, so that polygons that merely touch a cover are not split.
    const Area bounds = BoundsOf(polygon).Grown(-Hairline);
    const auto overlaps = [&](std::size_t index) { return !_covers[index].Overlap(bounds).IsEmpty(); };
    while (firstCover < _covers.size() && !overlaps(firstCover)) ++firstCover;
    if (firstCover == _covers.size()) return Triangulate(polygon, piece);

    // What lies beyond each side of the cover in turn is split off; the rest is hidden.
    const Area& cover = _covers[firstCover];
    std::vector<CanvasVertex> rest(polygon.begin(), polygon.end());
    // A square from 0 to 100 under a cover from 40 to 60 leaves full strips below 40 and above 60,
    // then two pieces 20 high at the left and right. Each goes on to the covers after this one.
    for (const int axis : {1, 0}) {
        for (const float outward : {-1.0f, 1.0f}) {
            const float side = outward < 0 ? cover.min[axis] : cover.max[axis];
            const auto beyond = [&](Vec2 point) { return (point[axis] - side) * outward; };
            if (beyond(outward < 0 ? bounds.min : bounds.max) <= 0) continue;
            AddUncovered(KeepInside(rest, beyond), piece, firstCover + 1);
            // Continues with the part on the cover's side of this line, so that the split-off
            // pieces do not overlap.
            rest = KeepInside(rest, [&](Vec2 point) { return -beyond(point); });
        }
    }
}

void CanvasMesh::Triangulate(Polygon polygon, const Piece& piece) {
    if (_batches.empty() || _batches.back().texture != piece.texture || _batches.back().isOpaque != piece.isOpaque) {
        _batches.push_back({piece.texture, piece.isOpaque, _indices.size(), 0});
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), polygon.begin(), polygon.end());
    // A fan from the first corner, which suits convex polygons: four corners give the triangles 0,
    // 1, 2 and 0, 2, 3.
    for (std::uint32_t corner = 2; corner < polygon.size(); ++corner) {
        _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    }
    _batches.back().count = _indices.size() - _batches.back().first;
}

}  // namespace brisquel
