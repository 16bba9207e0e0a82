#pragma once

#include "engine/render/bitmap.h"

namespace brisquel {

/// A letter in white.
struct Glyph {
    Bitmap bitmap;
    /// From the left end of the baseline to the bitmap's bottom left, y up.
    Pixels offset;
};

/// The package's one typeface. It needs no window, and throws `std::runtime_error` when its file is missing.
/// A character that it lacks is shown as its replacement box.
class Font {
public:
    /// In ems, like `Advance`.
    static constexpr float CapHeight = 0.73f;

    static float Advance(char32_t code);
    static Glyph Rasterize(char32_t code, float pixelsPerEm);
    /// The glyph grown by `width` pixels all round, and by `drop` more downwards.
    static Glyph Outline(const Glyph& glyph, float width, float drop);
};

}  // namespace brisquel
