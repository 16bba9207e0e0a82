/*
 * Paints rounded rectangles, rings, soft shapes and the surroundings of a rounded hole from small
 * stencils kept in the atlas. The two entry points snap their rectangle first; PaintStencil turns
 * the measures into raster pixels, and PaintSlices stretches the stencil over a grid. Uniform
 * insides go to Painter::Fill, so the stencil is drawn just at corners and rims.
 */
#include "engine/ui/paint/round_shape.h"

#include <algorithm>
#include <array>

namespace brisquel {
namespace {

/// Larger corners are made at this size and magnified.
constexpr float MaxCornerPixels = 256;
constexpr int RingSteps = 4;

/// The smallest picture of a shape from which any size of it can be sliced. All in pixels.
struct Stencil {
    int radius;
    float ringWidth;
    int softness;
    bool isHole;

    /// How far it reaches beyond the shape.
    int Margin() const { return (softness + 1) / 2 + 1; }
    // A radius of 8 without ring or softness has a margin of 1, a corner of 9, a rim of 2 and a
    // side of 20.
    int Corner() const { return Margin() + std::max({radius, static_cast<int>(std::ceil(ringWidth)), Margin()}); }
    /// How deep the picture of a straight side is, before it turns uniform.
    int Rim() const { return std::min(Corner(), 2 * Margin() + static_cast<int>(std::ceil(ringWidth))); }
    // The two pixels between the corners repeat the straight side, so they can be stretched to any
    // length.
    int Side() const { return 2 * Corner() + 2; }

    float CoverageAt(Vec2 pixel) const {
        // Half the length of the straight part, measured from the centre.
        const int straight = Side() / 2 - Margin() - radius;
        const Vec2 beyond = glm::abs(pixel - static_cast<float>(Side()) / 2) - static_cast<float>(straight);
        // The distance to the outline, positive inside. In a stencil of side 20, margin 1 and
        // radius 8, the pixel centre (1.5, 10.5) is at 0.5 and (0.5, 10.5) at -0.5.
        const float depth = static_cast<float>(radius) - glm::length(glm::max(beyond, 0.0f)) -
                            std::min(std::max(beyond.x, beyond.y), 0.0f);
        // The fade is centred on the outline: with a softness of 4 it runs from depth -2 to 2. The
        // ring and the hole play no part here.
        if (softness > 0) return glm::smoothstep(-0.5f, 0.5f, depth / static_cast<float>(softness));
        // A ring is the shape less the same shape set in by its width. At a width of 1.25, depth
        // 0.5 gives 1 and depth 1.5 gives 0.25.
        const float coverage = Clamp01(depth + 0.5f) - (ringWidth > 0 ? Clamp01(depth - ringWidth + 0.5f) : 0);
        return isHole ? 1 - coverage : coverage;
    }

    const Patch& In(Atlas& atlas) const {
        // Holds each field that CoverageAt reads. The ring's width is a multiple of a quarter, so
        // it turns into a whole number without loss.
        const Atlas::Key key{Atlas::ShapeKind, radius, static_cast<int>(ringWidth * RingSteps), softness, isHole};
        if (const Patch* known = atlas.Find(key)) return *known;
        Bitmap bitmap{Pixels(Side())};
        for (int y = 0; y < Side(); ++y) {
            for (int x = 0; x < Side(); ++x)
                bitmap.At(x, y) = Bitmap::Pixel::From({1, 1, 1, CoverageAt(Vec2(x, y) + 0.5f)});
        }
        return atlas.Add(key, std::move(bitmap));
    }
};

/// Only the corners and a thin rim need the stencil; the inside is plain colour, or left out.
void PaintSlices(const Painter& painter, const Area& area, const Stencil& stencil, float scale,
                 const Gradient& colors) {
    const Patch& patch = stencil.In(painter.GetAtlas());
    const Vec2 side(static_cast<float>(stencil.Side()));
    // On a small area the corners stop at the middle, so that opposite ones never overlap.
    const Vec2 corner = glm::min(Vec2(static_cast<float>(stencil.Corner())), area.Size() * scale / 2.0f);
    const Vec2 rim = glm::min(Vec2(static_cast<float>(stencil.Rim())), corner);
    // Six grid lines each way: the sides, the rims' ends and the corners' ends.
    const auto gridPoint = [&](Pixels line, Vec2 size) {
        const auto along = [&](int axis) {
            const std::array depths{0.0f, rim[axis] / size[axis], corner[axis] / size[axis]};
            return line[axis] < 3 ? depths[line[axis]] : 1 - depths[5 - line[axis]];
        };
        return Vec2(along(0), along(1));
    };
    const auto paint = [&](Pixels from, Pixels to, bool isInside) {
        const Area part{gridPoint(from, area.Size() * scale), gridPoint(to, area.Size() * scale)};
        const Area cell{area.At(part.min), area.At(part.max)};
        if (isInside) return painter.Fill(cell, colors.Part(part.min.y, part.max.y));
        painter.Quad(cell, patch.Part({gridPoint(from, side), gridPoint(to, side)}),
                     colors.Part(part.min.y, part.max.y));
    };

    // The four corners, then the four rims between them.
    for (const Pixels& from : {Pixels(0, 0), Pixels(3, 0), Pixels(0, 3), Pixels(3, 3)}) paint(from, from + 2, false);
    for (const Pixels& from : {Pixels(2, 0), Pixels(2, 4), Pixels(0, 2), Pixels(4, 2)}) paint(from, from + 1, false);
    if (stencil.isHole || stencil.ringWidth > 0) return;
    // A band from rim to rim at middle height, then the blocks below and above it between the
    // corners. Together they meet the stencil's cells without overlap.
    paint({1, 2}, {4, 3}, true);
    for (const Pixels& from : {Pixels(2, 1), Pixels(2, 3)}) paint(from, from + 1, true);
}

/// Returns the area painted, which is a little larger than the shape's.
Area PaintStencil(const Painter& painter, const Area& area, const RoundShape& shape, bool isHole,
                  const Gradient& colors) {
    const float limit = std::min(area.Size().x, area.Size().y) / 2;
    const float radius = std::clamp(shape.radius, 0.0f, limit);
    const float ringWidth = std::clamp(shape.ringWidth, 0.0f, limit);
    // A radius of 100 at a raster scale of 4 would need 400 pixels, so the scale drops to 2.56.
    const float scale =
        std::min(painter.RasterScale(), MaxCornerPixels / std::max({radius, ringWidth, shape.softness, 1.0f}));
    // The small addition keeps a product such as 7.9999 from being cut to 7. Ring widths round up
    // to quarters: 1.1 becomes 1.25.
    const Stencil stencil{static_cast<int>(radius * scale + 0.01f),
                          std::ceil(ringWidth * scale * RingSteps) / RingSteps,
                          static_cast<int>(shape.softness * scale), isHole};
    // Grown by the stencil's margin, so that the outline in the picture falls on the sides of the
    // area.
    Area painted = area.Grown(static_cast<float>(stencil.Margin()) / scale);
    PaintSlices(painter, painted, stencil, scale, colors);
    return painted;
}

}  // namespace

void PaintRoundShape(const Painter& painter, const Area& area, const RoundShape& shape, const Gradient& colors) {
    const Area snapped = painter.Snap(area);
    if (snapped.IsEmpty()) return;
    if (shape.radius <= 0 && shape.ringWidth <= 0 && shape.softness <= 0) return painter.Fill(snapped, colors);
    PaintStencil(painter, snapped, shape, false, colors);
}

void PaintAroundHole(const Painter& painter, const Area& area, const Area& hole, float radius, Color color) {
    const Area snapped = painter.Snap(hole);
    // Without a hole the whole area is covered.
    if (snapped.IsEmpty()) return painter.Fill(area, color);
    const Area frame = PaintStencil(painter, snapped, {.radius = radius}, true, color);
    // Two bands take the full width, and the side ones just the frame's height, so that a
    // translucent colour is not laid twice.
    painter.Fill({area.min, {area.max.x, frame.min.y}}, color);
    painter.Fill({{area.min.x, frame.max.y}, area.max}, color);
    painter.Fill({{area.min.x, frame.min.y}, {frame.min.x, frame.max.y}}, color);
    painter.Fill({{frame.max.x, frame.min.y}, {area.max.x, frame.max.y}}, color);
}

}  // namespace brisquel
