#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/ui/area.h"

namespace brisquel {

class Texture;

/// A part of a texture. Without a texture it is plain white.
struct Patch {
    const Texture* texture = nullptr;
    /// `min` is at the picture's bottom left.
    Area uv{{0, 1}, {1, 0}};
    /// A glyph's pixels, seen from the left end of its baseline.
    Area bounds;

    Patch Part(const Area& fractions) const { return {texture, {uv.At(fractions.min), uv.At(fractions.max)}}; }
};

/// The glyphs, sprites and shapes of the interface on a few large textures, so that many draw in one call.
/// The pixels are kept on the GPU only, so an atlas serves one window.
class Atlas {
public:
    enum Kind { SpriteKind, GlyphKind, ShapeKind, WhiteKind };
    /// A `Kind`, and whatever tells its pictures apart.
    using Key = std::array<int, 5>;

    Atlas();
    ~Atlas();

    /// Null when it has not been added.
    const Patch* Find(const Key& key) const;
    const Patch& Add(const Key& key, Bitmap bitmap, Pixels offset = {});
    /// Forgets everything once it has grown too large; what is still needed then comes back. Between frames only.
    void Trim();

private:
    class Page;

    std::vector<std::unique_ptr<Page>> _pages;
    std::map<Key, Patch> _patches;
};

}  // namespace brisquel
