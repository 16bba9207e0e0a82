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
    const auto natural = Bitmap::RasterizeSvg(markup);
    if (!natural) return std::nullopt;
    return Sprite(natural->size, [markup = std::move(markup)](Pixels size) {
        return Bitmap::RasterizeSvg(markup, size).value_or(Bitmap());
    });
}

const Sprite* Sprite::Find(std::string_view path) {
    if (const Sprite* known = Resources<Sprite>::Find(path)) return known;
    const auto file = Folders::PackageFile(fmt::format("sprites/{}.svg", path));
    auto sprite = file ? FromSvg(ReadFile(*file).value_or("")) : std::nullopt;
    if (sprite) Resources<Sprite>::Register(std::string(path), std::move(*sprite));
    return Resources<Sprite>::Find(path);
}

}  // namespace brisquel
