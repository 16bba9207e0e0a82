/*
 * Turns PNG and SVG data into RGBA bitmaps and writes bitmaps as PNG, by way of SDL surfaces. Both
 * decoders read through a stream over the caller's bytes and end in `ToBitmap`, where a failed
 * stream, decoding or conversion becomes an empty result.
 */
#include "engine/render/bitmap.h"

#include <cstring>
#include <memory>

#include <SDL_image.h>

namespace brisquel {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// Copies nothing, so the bytes must outlive the stream. SDL gives null for zero bytes, which the
// callers check.
Stream Open(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::optional<Bitmap> ToBitmap(Surface decoded) {
    const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;
    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        // Rows are copied one at a time because SDL may pad them: the pitch can exceed four bytes
        // per pixel.
        const auto* row = static_cast<const char*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch;
        std::memcpy(&bitmap.At(0, y), row, surface->w * sizeof(Bitmap::Pixel));
    }
    return bitmap;
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

}  // namespace

Bitmap::Pixel Bitmap::Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes) {
    const Stream stream = Open(bytes);
    return ToBitmap(Surface(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr));
}

std::optional<Bitmap> Bitmap::RasterizeSvg(std::string_view svg, Pixels size) {
    const Stream stream = Open(svg);
    return ToBitmap(Surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y) : nullptr));
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : pixels) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    // SDL wants writable pixels for any surface, but saving only reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y, 32,
                                                             size.x * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace brisquel
