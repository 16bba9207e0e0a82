/*
 * Turns local shapes into shaded, clipped polygons in world space and hands them to the mesh. Each
 * modifier changes a copy, so earlier painters stay as they were. Cuts form a shared chain from
 * the newest edge to the oldest; they are kept in world space and so stay in place when Placed
 * changes the axes. Fill and Sliced go through Quad, which places and shades the corners, and Emit
 * then takes the polygon along the chain.
 */
#include "engine/ui/paint/painter.h"

#include <algorithm>
#include <array>

#include "engine/render/screen.h"
#include "engine/ui/sprite.h"

namespace brisquel {
namespace {

constexpr int MaxRasterSide = 2046;
// A quarter circle is cut in steps of 15 degrees.
constexpr int CornerSegments = 6;
/// From this many pixels on, the cheaper shader for plain colour is worth a draw call of its own.
constexpr float LargeFill = 12000;
/// From this many on, an opaque fill is worth cutting out of what lies beneath.
constexpr float LargeOpaqueFill = 1500;

/// The colour of the same brightness on the ramp of disabled controls. White stays white.
Color ToGrey(Color color) {
    constexpr Color Dark = Color::Hex(0x323C4C);
    constexpr Color Middle = Color::Hex(0x9AA7B8);
    constexpr float MiddleBrightness = 0.55f;
    const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    // The two ramps meet at Middle. A brightness of 0.275 is halfway from Dark to it, and 0.775
    // halfway from there to white.
    const Color grey = brightness < MiddleBrightness
                           ? Mix(Dark, Middle, brightness / MiddleBrightness)
                           : Mix(Middle, Color(), (brightness - MiddleBrightness) / (1 - MiddleBrightness));
    return grey.WithAlpha(color.a);
}

// One white pixel in the atlas lets small plain fills share a texture, and so a batch, with
// pictures.
const Patch& WhitePatch(Atlas& atlas) {
    const Atlas::Key key{Atlas::WhiteKind};
    if (const Patch* known = atlas.Find(key)) return *known;
    Bitmap white({1, 1});
    white.At(0, 0) = Bitmap::Pixel::From({});
    return atlas.Add(key, std::move(white));
}

/// Where the slices of a side begin and end, as fractions. Borders that don't fit shrink together.
std::array<float, 4> SliceStops(float length, float low, float high) {
    // Borders of 8 and 12 on a length of 10 are measured against 20: the stops are 0, 0.4, 0.4 and
    // 1, and the middle vanishes.
    length = std::max(length, low + high);
    return {0, low / length, 1 - high / length, 1};
}

}  // namespace

Painter::Painter(CanvasMesh& mesh, Atlas& atlas)
    : _mesh(&mesh), _atlas(&atlas), _pixelSize(1 / Screen::PixelsPerUnit()), _rasterScale(Screen::PixelsPerUnit()) {}

// The matrix replaces the former placing and is not combined with it; fade, grey, glow and cuts
// carry over.
Painter Painter::Placed(const Mat4& toWorld) const {
    const float pixelsPerUnit = Screen::PixelsPerUnit();
    Painter placed = *this;
    placed._axes = glm::mat2(toWorld);
    placed._isOnGrid = glm::distance(placed._axes[0], Vec2(1, 0)) + glm::distance(placed._axes[1], Vec2(0, 1)) < 1e-4f;
    placed._origin = toWorld[3];
    if (placed._isOnGrid) placed._origin = glm::round(placed._origin * pixelsPerUnit) / pixelsPerUnit;
    // At 2 pixels per unit an origin of 3.3 moves to 3.5 and leaves -0.2. Snap adds this back, so
    // that a side goes to the pixel nearest its true place.
    placed._roundedOff = Vec2(toWorld[3]) - placed._origin;

    // The longer axis decides, and the lower limit keeps the division below finite when the scale
    // is zero.
    const float scale = std::max({glm::length(placed._axes[0]), glm::length(placed._axes[1]), 1e-3f});
    placed._pixelSize = 1 / (pixelsPerUnit * scale);
    // A scale of 1.2 still uses pictures of single size, slightly magnified; 1.5 uses double size.
    placed._rasterScale = pixelsPerUnit * (scale < 1.3f ? 1.0f : scale < 2.6f ? 2.0f : 4.0f);
    return placed;
}

Painter Painter::Faded(float alpha) const {
    Painter faded = *this;
    faded._alpha *= alpha;
    return faded;
}

Painter Painter::Greyed() const {
    Painter greyed = *this;
    greyed._isGrey = true;
    return greyed;
}

Painter Painter::Glowing(Color light) const {
    Painter glowing = *this;
    glowing._glow = light;
    return glowing;
}

Painter Painter::Cut(Vec2 point, Vec2 inward, float softness) const {
    // The line's direction is transformed and then turned back into a normal, which stays
    // perpendicular under uneven scale. A mirroring matrix has a negative determinant, and its
    // sign turns the normal back to the kept side.
    const Vec2 along = _axes * Vec2(inward.y, -inward.x);
    const Vec2 normal = Normalized(Vec2(-along.y, along.x)) * glm::sign(glm::determinant(_axes));
    Painter cut = *this;
    cut._edge = std::make_shared<Edge>(normal, glm::dot(normal, ToWorld(point)), softness * glm::length(along), _edge);
    return cut;
}

Painter Painter::Within(const Area& area, float cornerRadius) const {
    Painter inside = Cut(area.min, {1, 0}).Cut(area.min, {0, 1}).Cut(area.max, {-1, 0}).Cut(area.max, {0, -1});
    const float radius = std::min({cornerRadius, area.Size().x / 2, area.Size().y / 2});
    for (int segment = 1; radius > 0 && segment < 4 * CornerSegments; ++segment) {
        // At these angles the tangent is one of the straight sides, which are cut already.
        if (segment % CornerSegments == 0) continue;
        const float angle = Pi / 2 * static_cast<float>(segment) / CornerSegments;
        const Vec2 outward(std::cos(angle), std::sin(angle));
        // `step` picks the corner the angle points to: at 120 degrees, (0, 1), the top left.
        const Vec2 cornerCenter = area.Grown(-radius).At(glm::step(0.0f, outward));
        inside = inside.Cut(cornerCenter + outward * radius, -outward, _pixelSize);
    }
    return inside;
}

bool Painter::Reaches(const Area& area) const {
    if (_alpha <= 0 || glm::determinant(_axes) == 0) return false;
    const Vec2 center = ToWorld(area.Center());
    const Vec2 half = glm::abs(area.Size()) / 2.0f;
    // Half the size of the upright box round the turned area. The tests below use this box, so a
    // turned area may count as reached though it is just out of sight.
    const Vec2 reach = glm::abs(_axes[0]) * half.x + glm::abs(_axes[1]) * half.y;
    for (const Edge* edge = _edge.get(); edge; edge = edge->outer.get()) {
        // Tests the corner of the box that lies furthest inward; if that is beyond the fade, so is
        // the rest.
        if (edge->DepthOf(center + reach * glm::sign(edge->inward)) < -edge->softness) return false;
    }
    return Area{-reach, Screen::CanvasSize() + reach}.Contains(center);
}

Area Painter::Snap(const Area& area) const {
    const auto snap = [this](Vec2 point) {
        // Slightly more than a half, so that rounding errors don't split equal cases: 2.4995 goes
        // to 3 like 2.5.
        return glm::floor((point + _roundedOff) / _pixelSize + 0.501f) * _pixelSize;
    };
    return _isOnGrid ? Area{snap(area.min), snap(area.max)} : area;
}

Patch Painter::PatchOf(const Sprite& sprite, Pixels size) const {
    size = glm::clamp(size, 1, MaxRasterSide);
    // Glow takes precedence over grey. The look is part of the key, as each has its own pixels.
    const int look = _glow ? 2 : _isGrey;
    const Atlas::Key key{Atlas::SpriteKind, static_cast<int>(sprite.Id()), size.x, size.y, look};
    if (const Patch* known = _atlas->Find(key)) return *known;

    Bitmap bitmap = sprite.Rasterize(size);
    if (look == 0) return _atlas->Add(key, std::move(bitmap));
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        // A glow needs the alpha alone, since its colour comes from Shade.
        pixel = _glow ? Bitmap::Pixel{255, 255, 255, pixel.a} : Bitmap::Pixel::From(ToGrey(pixel.ToColor()));
    }
    return _atlas->Add(key, std::move(bitmap));
}

void Painter::Fill(const Area& area, const Gradient& colors) const {
    const Vec2 pixels = area.Size() / _pixelSize;
    const bool isOpaque = !_glow && std::min(colors.top.a, colors.bottom.a) * _alpha >= 1;
    // A fill of 40 by 40 pixels is 1600: enough to go without texture when opaque, but not when
    // translucent.
    const bool isPlain = pixels.x * pixels.y > (isOpaque ? LargeOpaqueFill : LargeFill);
    Quad(area, isPlain ? Patch() : WhitePatch(*_atlas), colors);
}

void Painter::Quad(const Area& area, const Patch& patch, const Gradient& colors) const {
    if (area.IsEmpty() || std::max(colors.top.a, colors.bottom.a) * _alpha <= 0) return;
    const Color top = Shade(colors.top);
    const Color bottom = Shade(colors.bottom);
    const auto corner = [&](Vec2 at, Color color) {
        return CanvasVertex{ToWorld(area.At(at)), patch.uv.At(at), color};
    };
    const std::array quad{corner({0, 0}, bottom), corner({0, 1}, top), corner({1, 1}, top), corner({1, 0}, bottom)};
    Emit(quad, _edge.get(), patch.texture);
}

void Painter::Sliced(const Area& area, const Patch& patch, Vec2 patchSize, const Insets& borders,
                     const Gradient& colors) const {
    if (area.IsEmpty()) return;
    const auto x = SliceStops(area.Size().x, borders.left, borders.right);
    const auto y = SliceStops(area.Size().y, borders.bottom, borders.top);
    const auto u = SliceStops(patchSize.x, borders.left, borders.right);
    const auto v = SliceStops(patchSize.y, borders.bottom, borders.top);
    for (int row = 0; row < 3; ++row) {
        // Each row takes its share of the gradient, so that the colours run on across the slices.
        const Gradient rowColors = colors.Part(y[row], y[row + 1]);
        for (int column = 0; column < 3; ++column) {
            const Area cell{area.At({x[column], y[row]}), area.At({x[column + 1], y[row + 1]})};
            Quad(cell, patch.Part({{u[column], v[row]}, {u[column + 1], v[row + 1]}}), rowColors);
        }
    }
}

Color Painter::Shade(Color color) const {
    const float alpha = Clamp01(color.a * _alpha);
    // The colour is premultiplied, so with zero alpha it adds light and hides nothing beneath.
    if (_glow) return (*_glow * (_glow->a * alpha)).WithAlpha(0);
    return ((_isGrey ? ToGrey(color) : color) * alpha).WithAlpha(alpha);
}

void Painter::Emit(Polygon polygon, const Edge* edge, const Texture* texture) const {
    if (polygon.size() < 3) return;
    // Zero where the fade reaches full strength. `edge` is captured by reference because the loop
    // below moves it on past edges that leave the polygon whole.
    const auto solidDepth = [&edge](Vec2 point) { return edge->DepthOf(point) - edge->softness / 2; };
    const auto isUntouched = [&](const CanvasVertex& vertex) { return solidDepth(vertex.position) >= 0; };
    while (edge && std::ranges::all_of(polygon, isUntouched)) edge = edge->outer.get();
    if (!edge) return _mesh->Add(polygon, texture);

    Emit(KeepInside(polygon, solidDepth), edge->outer.get(), texture);
    // A hard edge has no fringe, and the division below needs a softness above zero.
    if (edge->softness <= 0) return;
    const auto strength = [&](Vec2 point) { return 1 + solidDepth(point) / edge->softness; };
    // The strip between full strength and none. With a softness of 4, strength is 1 at depth 2,
    // 0.5 on the line and 0 at -2. It is linear, so fading the corners fades the whole strip
    // rightly.
    auto fringe = KeepInside(KeepInside(polygon, [&](Vec2 point) { return -solidDepth(point); }), strength);
    for (CanvasVertex& vertex : fringe) vertex.color = vertex.color * Clamp01(strength(vertex.position));
    Emit(fringe, edge->outer.get(), texture);
}

}  // namespace brisquel
