/*
 * Paints sprites and plain textures into an object's rectangle. An image first settles how large
 * one whole sprite appears, asks the painter for a patch rasterized to suit that size, and then
 * draws it once, in slices or as tiles. The size asked for is remembered between paints, so that
 * an animated image does not need a new raster each time.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <utility>

#include "engine/ui/paint/painter.h"

namespace brisquel {
namespace {

constexpr float MinTileSize = 4;

void PaintTiles(const Painter& painter, const Area& area, const Patch& patch, Vec2 tile, Vec2 offset, Color color) {
    const Painter inside = painter.Within(area);
    // Only the fraction of the offset counts, so scrolling wraps. With tiles 50 wide, an offset of
    // 0.25 starts the first column 12.5 to the left of the area, and the clip hides the excess.
    const Vec2 first = area.min - glm::fract(offset) * tile;
    for (Vec2 corner = first; corner.y < area.max.y; corner.y += tile.y) {
        for (corner.x = first.x; corner.x < area.max.x; corner.x += tile.x) {
            inside.Quad({corner, corner + tile}, patch, color);
        }
    }
}

}  // namespace

Image::Image(const ImageDef& def)
    : Graphic(def.color, def.takesPointer),
      _sprite(def.sprite.empty() ? nullptr : Sprite::Find(def.sprite)),
      _fit(def.fit),
      _slices(def.slices),
      _spriteScale(def.spriteScale) {}

void Image::Paint(const Painter& painter) const {
    const Area area = Rect().LocalArea();
    // Also guards `ShownSize` and `RasterSize`, which read the sprite without a check.
    if (!_sprite || area.IsEmpty()) return;
    const Patch patch = painter.PatchOf(*_sprite, RasterSize(painter));
    switch (_fit) {
        case ImageFit::Contain:
        case ImageFit::Stretch:
            return painter.Quad(painter.Snap(Area::Around(area.Center(), ShownSize())), patch, GetColor());
        case ImageFit::Sliced: return painter.Sliced(area, patch, ShownSize(), _slices * _spriteScale, GetColor());
        case ImageFit::Tiled:
            // The least tile size keeps the steps of the tile loops above zero, so that they end.
            return PaintTiles(painter, area, patch, glm::max(ShownSize(), MinTileSize), _tileOffset, GetColor());
    }
}

void Image::CopyVisualTo(Object& copy) const {
    auto& image = copy.Add<Image>(ImageDef{.fit = _fit, .slices = _slices, .spriteScale = _spriteScale});
    image.SetSprite(_sprite);
    CopyLookTo(image);
}

Vec2 Image::ShownSize() const {
    if (_fit == ImageFit::Stretch) return Rect().Size();
    const Vec2 room = Rect().Size() / _sprite->Size();
    // A 100 by 50 sprite in a 200 by 200 rectangle has room for factors 2 and 4; the smaller one
    // shows it at 200 by 100.
    return _sprite->Size() * (_fit == ImageFit::Contain ? std::min(room.x, room.y) : _spriteScale);
}

// While the size is being animated, the picture is made anew only when it has become far too small.
Pixels Image::RasterSize(const Painter& painter) const {
    const Vec2 stretch = ShownSize() / _sprite->Size();
    const Pixels wanted = glm::round(_sprite->Size() * std::max(stretch.x, stretch.y) * painter.RasterScale());
    const bool isSteady = std::exchange(_wantedSize, wanted) == wanted;
    // A new size is taken when two calls in a row want the same, or at once when the width more
    // than doubles. From a raster 64 wide, growing through 100 and 120 keeps 64, while 130
    // replaces it.
    if (isSteady || wanted.x > 2 * _rasterSize.x) _rasterSize = wanted;
    return _rasterSize;
}

void RawImage::Paint(const Painter& painter) const {
    if (_texture) painter.Quad(Rect().LocalArea(), {.texture = _texture.get()}, GetColor());
}

}  // namespace brisquel
