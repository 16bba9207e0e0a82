/*
 * Paints laid out letters as quads from the atlas, where each glyph is rendered once for its size,
 * outline and drop. Outlines go down in a pass of their own before the letters, so that none
 * covers a neighbouring letter.
 */
#include "engine/ui/paint/lettering.h"

#include <algorithm>

#include "engine/ui/paint/font.h"

namespace brisquel {
namespace {

/// Larger letters are made at this size and magnified.
constexpr float MaxPixelsPerEm = 320;

// Makes whole numbers for the key: 13.25 pixels give 53, and sizes that round alike share a
// picture.
int InQuarters(float pixels) {
    return static_cast<int>(std::lround(pixels * 4));
}

const Patch& GlyphPatch(Atlas& atlas, char32_t code, float pixelsPerEm, float outline, float drop) {
    const Atlas::Key key{Atlas::GlyphKind, static_cast<int>(code), InQuarters(pixelsPerEm),
                         InQuarters(outline * pixelsPerEm), InQuarters(drop * pixelsPerEm)};
    if (const Patch* known = atlas.Find(key)) return *known;
    Glyph glyph = Font::Rasterize(code, pixelsPerEm);
    if (outline + drop > 0) glyph = Font::Outline(glyph, outline * pixelsPerEm, drop * pixelsPerEm);
    return atlas.Add(key, std::move(glyph.bitmap), glyph.offset);
}

}  // namespace

void PaintLetters(const Painter& painter, const TextLayout& layout, const TextStyle& style, Color color) {
    // With a font size of 100 and a raster scale of 4, the limit gives 3.2.
    const float scale = std::min(painter.RasterScale(), MaxPixelsPerEm / layout.fontSize);
    const auto paint = [&](const Letter& letter, float outline, float drop, Color tint) {
        const Patch& patch = GlyphPatch(painter.GetAtlas(), letter.code, layout.fontSize * scale, outline, drop);
        // Rounded in the picture's pixels, then divided back to local units, so that letters start
        // between whole pixels of that scale.
        const Vec2 origin = glm::round(letter.position * scale);
        painter.Quad({(origin + patch.bounds.min) / scale, (origin + patch.bounds.max) / scale}, patch, tint);
    };
    // The outline lies under the letters too; it fades faster, so that it does not darken them on the way out.
    const Color outlineColor = style.outlineColor * Color().WithAlpha(color.a * color.a);
    if (style.outline + style.drop > 0) {
        for (const Letter& letter : layout.letters) paint(letter, style.outline, style.drop, outlineColor);
    }
    for (const Letter& letter : layout.letters) {
        paint(letter, 0, 0, letter.color ? *letter.color * Color().WithAlpha(color.a) : color);
    }
}

}  // namespace brisquel
