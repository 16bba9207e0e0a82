#pragma once

#include "engine/render/bitmap.h"

namespace brisquel {

/// A rectangle of pixels, from its bottom left.
struct PixelRect {
    Pixels origin;
    Pixels size;
};

/// The surface that the game is shown on. It has a size with or without a window.
class Screen {
public:
    static constexpr int ReferenceWidth = 640;
    static constexpr int ReferenceHeight = 1136;

    /// In real pixels, at least 1 × 1.
    static Pixels Size() { return _size; }
    static void SetSize(Pixels size) { _size = glm::max(size, 1); }

    /// Where the game shows: all of a tall screen, and a centred portrait column of a wide one.
    static PixelRect PlayArea() {
        const int width = glm::clamp(_size.y * ReferenceWidth / ReferenceHeight, 1, _size.x);
        return {{(_size.x - width) / 2, 0}, {width, _size.y}};
    }

    static float PixelsPerUnit() { return static_cast<float>(PlayArea().size.x) / ReferenceWidth; }
    /// The play area in canvas units: always the reference width, and taller than the reference on a tall screen.
    static Vec2 CanvasSize() { return {ReferenceWidth, static_cast<float>(_size.y) / PixelsPerUnit()}; }
    /// From pixels right of and below the screen's top left corner, to canvas units from the play area's bottom left.
    static Vec2 ToCanvas(Vec2 pixel) {
        return (Vec2(pixel.x, static_cast<float>(_size.y) - pixel.y) - Vec2(PlayArea().origin)) / PixelsPerUnit();
    }

private:
    static inline Pixels _size{ReferenceWidth, ReferenceHeight};
};

}  // namespace brisquel
