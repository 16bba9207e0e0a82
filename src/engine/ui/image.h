#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace brisquel {

class Texture;

enum class ImageFit {
    /// Keeps the sprite's shape, centred in the rectangle.
    Contain,
    Stretch,
    /// Keeps the borders at their size, and stretches what lies between.
    Sliced,
    /// Repeats the sprite.
    Tiled,
};

struct ImageDef {
    /// A path for `Sprite::Find`.
    std::string_view sprite;
    Color color;
    ImageFit fit = ImageFit::Contain;
    /// The borders of a sliced sprite, in its own units.
    Insets slices;
    /// Canvas units for one of the sprite's, when it is sliced or tiled.
    float spriteScale = 1;
    bool takesPointer = false;
};

/// Shows a sprite, tinted by the colour. Without a sprite it shows nothing.
class Image final : public Graphic {
public:
    explicit Image(const ImageDef& def = {});

    const Sprite* GetSprite() const { return _sprite; }
    /// The sprite outlives the image, as those of `Sprite::Find` do.
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    /// Scrolls a tiled image, in whole sprites.
    void SetTileOffset(Vec2 offset) { _tileOffset = offset; }

private:
    void Paint(const Painter& painter) const override;
    void CopyVisualTo(Object& copy) const override;
    /// The size at which one whole sprite is shown.
    Vec2 ShownSize() const;
    Pixels RasterSize(const Painter& painter) const;

    const Sprite* _sprite;
    ImageFit _fit;
    Insets _slices;
    float _spriteScale;
    Vec2 _tileOffset;
    mutable Pixels _rasterSize;
    mutable Pixels _wantedSize;
};

/// Shows a texture, such as the one a camera draws into, over its whole rectangle. Without one it shows nothing.
class RawImage final : public Graphic {
public:
    RawImage() : Graphic({}, false) {}

    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }

private:
    void Paint(const Painter& painter) const override;

    std::shared_ptr<const Texture> _texture;
};

}  // namespace brisquel
