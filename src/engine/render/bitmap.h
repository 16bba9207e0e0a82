#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace brisquel {

/// A width and a height, or a position, in pixels.
using Pixels = glm::ivec2;

/// A picture in memory: rows from the top, with straight alpha.
struct Bitmap {
    struct Pixel {
        std::uint8_t r, g, b, a;

        static Pixel From(Color color);
        Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1 / 255.0f); }
    };

    Bitmap() = default;
    /// Fully transparent.
    explicit Bitmap(Pixels size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    /// Nothing for bytes that are no PNG.
    static std::optional<Bitmap> DecodePng(std::string_view bytes);
    /// Draws SVG text as large as fits `size` while keeping its proportions; a side of 0 is left free.
    static std::optional<Bitmap> RasterizeSvg(std::string_view svg, Pixels size = {});

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }
    /// For handing it to a texture; the alpha is no longer straight afterwards.
    void Premultiply();
    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

    Pixels size;
    std::vector<Pixel> pixels;
};

}  // namespace brisquel
