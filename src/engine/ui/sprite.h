#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/thumbnail.h"

namespace brisquel {

/// A picture that can be made at any pixel size. It is only made when it is first drawn at that size.
class Sprite {
public:
    using Rasterizer = std::function<Bitmap(Pixels pixelSize)>;

    /// `size` is the natural one, in canvas units.
    Sprite(Vec2 size, Rasterizer rasterizer);
    /// Nothing for markup that can't be read.
    static std::optional<Sprite> FromSvg(std::string markup);
    /// A thumbnail of the model, whose natural size is that of `def`.
    static Sprite FromModel(Template model, const ThumbnailDef& def = {});

    /// The one registered in `Resources<Sprite>`, or else the package's `sprites/<path>.svg`; null when there is
    /// neither.
    static const Sprite* Find(std::string_view path);

    Vec2 Size() const { return _size; }
    /// Tells different pictures apart; copies share it.
    std::uint32_t Id() const { return _id; }
    Bitmap Rasterize(Pixels pixelSize) const { return _rasterizer(pixelSize); }

    /// For what takes a texture, such as particles.
    TexturePtr ToTexture(Pixels size) const;

private:
    Vec2 _size;
    Rasterizer _rasterizer;
    std::uint32_t _id;
};

}  // namespace brisquel
