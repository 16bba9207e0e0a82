#pragma once

#include "engine/render/bitmap.h"

namespace brisquel {

/// A letter in white.
struct Glyph {
    Bitmap bitmap;
    /// From the left end of the baseline to the bitmap's bottom left, y up.
    Pixels offset;
};

/// The package's typeface, with a face of symbols for the characters it lacks. It needs no window, and throws
/// `std::runtime_error` when a file is missing. A character that neither face has is shown as a replacement box.
class Font {
public:
    /// In ems, like `Advance`.
    static constexpr float CapHeight = 0.73f;

    /// Whether either face draws the character.
    static bool Has(char32_t code);
    static float Advance(char32_t code);
    static Glyph Rasterize(char32_t code, float pixelsPerEm);
    /// The glyph grown by `width` pixels all round, and by `drop` more downwards.
    static Glyph Outline(const Glyph& glyph, float width, float drop);
};

}  // namespace brisquel
