/*
 * Makes sprites from SVG markup or a model by wrapping the source in a function that draws it at a
 * requested pixel size. `Find` looks among the registered sprites first, and registers what it
 * loads from the package.
 */
#include "engine/ui/sprite.h"

#include <fmt/format.h>

#include "engine/core/resources.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace brisquel {
namespace {

std::uint32_t lastId = 0;

}  // namespace

Sprite::Sprite(Vec2 size, Rasterizer rasterizer)
    : _size(glm::max(size, 1.0f)), _rasterizer(std::move(rasterizer)), _id(++lastId) {}

std::optional<Sprite> Sprite::FromSvg(std::string markup) {
    // This first pass yields the natural size and turns away unreadable markup before a sprite
    // exists.
    const auto natural = Bitmap::RasterizeSvg(markup);
    if (!natural) return std::nullopt;
    return Sprite(natural->size, [markup = std::move(markup)](Pixels size) {
        return Bitmap::RasterizeSvg(markup, size).value_or(Bitmap());
    });
}

Sprite Sprite::FromModel(Template model, const ThumbnailDef& def) {
    return Sprite(def.size, [model = std::move(model), def](Pixels size) {
        ThumbnailDef sized = def;
        sized.size = size;
        return PaintThumbnail(model, sized);
    });
}

TexturePtr Sprite::ToTexture(Pixels size) const {
    return Texture::FromPainter(size, std::bind_front(_rasterizer, size), {.hasMipmaps = true});
}

const Sprite* Sprite::Find(std::string_view path) {
    if (const Sprite* known = Resources<Sprite>::Find(path)) return known;
    const auto file = Folders::PackageFile(fmt::format("sprites/{}.svg", path));
    auto sprite = file ? FromSvg(ReadFile(*file).value_or("")) : std::nullopt;
    if (sprite) Resources<Sprite>::Register(std::string(path), std::move(*sprite));
    // Looked up again because `sprite` has been moved from. A failed load registers nothing, so
    // the next call tries the file again.
    return Resources<Sprite>::Find(path);
}

}  // namespace brisquel
