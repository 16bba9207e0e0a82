/*
 * Measures characters, renders them through SDL_ttf and grows the result into outlines.
 * SizedFontFor picks one of two faces for a character; each is opened on first use and stays open.
 * A face has one font object that is resized at each request, so the pointer it hands out holds
 * its size just until the next one. Crop leaves a clear rim round the ink, and Outline relies on
 * that rim when it looks at neighbouring pixels.
 */
#include "engine/ui/paint/font.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/io/folders.h"

namespace brisquel {
namespace {

// Advances come back in whole pixels, so measuring at this size keeps them to a thousandth of an
// em.
constexpr float MeasuringPixelsPerEm = 1000;
/// At this resolution four points are a pixel, which allows sizes between whole pixels.
constexpr unsigned QuarterPixelDpi = 18;

class Face {
public:
    explicit Face(const char* name) {
        const auto file = Folders::PackageFile(fmt::format("fonts/{}", name));
        // The size of 1 does not matter, since Sized sets the real one before the font is handed
        // out.
        if (file && TTF_Init() == 0) _font.reset(TTF_OpenFont(file->c_str(), 1));
        if (!_font)
            throw std::runtime_error(fmt::format("the font {} is missing from {}", name, Folders::Package().string()));
        TTF_SetFontHinting(_font.get(), TTF_HINTING_NONE);
    }

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(_font.get(), code) != 0; }

    TTF_Font* Sized(float pixelsPerEm) {
        // A size of 13.3 pixels becomes 53 points, which are 13.25 pixels. The lower limit of four
        // points is one pixel.
        const int points = std::max(4, static_cast<int>(std::lround(pixelsPerEm * 4)));
        TTF_SetFontSizeDPI(_font.get(), points, QuarterPixelDpi, QuarterPixelDpi);
        return _font.get();
    }

private:
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> _font{nullptr, TTF_CloseFont};
};

Face& Interface() {
    static Face face("interface.otf");
    return face;
}

/// Takes what the interface's face lacks, so that a typed emoji is drawn and not boxed.
Face& Symbols() {
    static Face face("symbols.ttf");
    return face;
}

/// The interface's face draws every letter it has, and its replacement box for one that neither has.
TTF_Font* SizedFontFor(char32_t code, float pixelsPerEm) {
    // A character that both faces have comes from the interface's; one that neither has goes there
    // too, for its box.
    const bool isSymbol = !Interface().Has(code) && Symbols().Has(code);
    return (isSymbol ? Symbols() : Interface()).Sized(pixelsPerEm);
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    // The pitch counts bytes and a pixel has four.
    const auto* row = static_cast<const std::uint32_t*>(surface.pixels) + std::ptrdiff_t(y) * (surface.pitch / 4);
    // Outside the surface counts as clear, because the rim that Crop adds can hang over the edge.
    return x < 0 || y < 0 || x >= surface.w || y >= surface.h ? 0 : row[x] >> surface.format->Ashift;
}

/// The inked part of a rendered line, within a clear rim. `origin` is the baseline's left end, y down.
Glyph Crop(const SDL_Surface& surface, Pixels origin) {
    // The corners start crossed over, so that the first inked pixel sets both. Ink at (5, 7) alone
    // gives (4, 6) and (6, 8), a bitmap of 3 by 3.
    Pixels first(surface.w, surface.h);
    Pixels last(-1);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            first = glm::min(first, Pixels(x - 1, y - 1));
            last = glm::max(last, Pixels(x + 1, y + 1));
        }
    }
    // Ink would have made this at least 1, so the line is blank, as for a space.
    if (last.x < 0) return {};
    // With the baseline at 20 and the lowest ink in row 19, last.y is 20 and the offset -1: the
    // rim lies just below the baseline.
    Glyph glyph{Bitmap(last - first + 1), {first.x - origin.x, origin.y - last.y - 1}};
    for (int y = 0; y < glyph.bitmap.size.y; ++y) {
        for (int x = 0; x < glyph.bitmap.size.x; ++x) {
            glyph.bitmap.At(x, y) = {255, 255, 255, AlphaAt(surface, first.x + x, first.y + y)};
        }
    }
    return glyph;
}

void Cover(Bitmap::Pixel& pixel, float amount) {
    // The larger alpha wins, so overlapping discs merge without adding up.
    pixel = {255, 255, 255, std::max(pixel.a, static_cast<std::uint8_t>(Clamp01(amount) * 255))};
}

/// Paints a smooth disc that is drawn out downwards by `drop`.
void Stamp(Bitmap& bitmap, Pixels center, float radius, float drop) {
    const int reach = static_cast<int>(radius);
    for (int y = -reach; y <= static_cast<int>(radius + drop); ++y) {
        // The distance to the nearest point of the line from 0 to `drop`. With a drop of 3, row 2
        // is at 0 and row 4 at 1.
        const float rise = static_cast<float>(y) - std::clamp(static_cast<float>(y), 0.0f, drop);
        for (int x = -reach; x <= reach; ++x) {
            Cover(bitmap.At(center.x + x, center.y + y), radius - glm::length(Vec2(x, rise)));
        }
    }
}

bool IsDeepInside(const Bitmap& ink, int x, int y) {
    return std::min({ink.At(x, y).a, ink.At(x - 1, y).a, ink.At(x + 1, y).a, ink.At(x, y - 1).a, ink.At(x, y + 1).a}) ==
           255;
}

}  // namespace

float Font::Advance(char32_t code) {
    static std::unordered_map<char32_t, float> advances;
    if (code < ' ') return 0;
    if (const auto known = advances.find(code); known != advances.end()) return known->second;
    TTF_Font* font = SizedFontFor(code, MeasuringPixelsPerEm);
    int advance = 0;
    TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
    return advances[code] = static_cast<float>(advance) / MeasuringPixelsPerEm;
}

bool Font::Has(char32_t code) {
    return Interface().Has(code) || Symbols().Has(code);
}

Glyph Font::Rasterize(char32_t code, float pixelsPerEm) {
    TTF_Font* font = SizedFontFor(code, pixelsPerEm);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface);
    return surface ? Crop(*surface, {std::max(0, -left), std::max(top, TTF_FontAscent(font))}) : Glyph();
}

Glyph Font::Outline(const Glyph& glyph, float width, float drop) {
    const Bitmap& ink = glyph.bitmap;
    // A disc's radius is at most `width` + 1, so this margin, with `extra` below, keeps each stamp
    // within the bitmap.
    const int margin = static_cast<int>(width) + 1;
    const int extra = static_cast<int>(drop) + 1;
    Glyph outline{Bitmap(ink.size + Pixels(2 * margin, 2 * margin + extra)),
                  glyph.offset - Pixels(margin, margin + extra)};
    for (int y = 1; y < ink.size.y - 1; ++y) {
        for (int x = 1; x < ink.size.x - 1; ++x) {
            if (ink.At(x, y).a == 0) continue;
            // Ink with full neighbours fills just its own pixel and the drop below, as the wide
            // discs at the ink's border make the outline. There the alpha widens the disc: half
            // ink at width 2 gives 2.5.
            const float radius = IsDeepInside(ink, x, y) ? 1 : width + ink.At(x, y).ToColor().a;
            Stamp(outline.bitmap, Pixels(x, y) + margin, radius, drop);
        }
    }
    return outline;
}

}  // namespace brisquel
