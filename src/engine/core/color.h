/*
 * Colours are plain values whose arithmetic works on all four channels, alpha included, and
 * doesn't clamp.
 */
#pragma once

#include <cstdint>

namespace brisquel {

/// An sRGB colour with straight alpha, each channel from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFFA500 gives 1, about 0.647 and 0. Bits above the lowest 24 are ignored.
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // White takes this colour's alpha, so the difference in alpha is zero and it stays put. An
    // amount of 0.5 lifts a channel from 0.2 to 0.6.
    constexpr Color Lighter(float amount) const { return *this + (Color{1, 1, 1, a} - *this) * amount; }
    // The factor of 1 preserves alpha; an amount of 0.25 lowers a channel from 0.8 to 0.6.
    constexpr Color Darker(float amount) const { return *this * Color{1 - amount, 1 - amount, 1 - amount, 1}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

// An amount outside 0 to 1 goes beyond the two colours.
constexpr Color Mix(Color from, Color to, float amount) {
    return from + (to - from) * amount;
}

}  // namespace brisquel
