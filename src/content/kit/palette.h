/*
 * Named colours fixed at compile time, each written as red, green and blue in two hex digits
 * apiece. Code that needs a variant derives it from one of these, as the result screen does with
 * `Lighter` and `WithAlpha`, so a change here reaches those variants too.
 */
#pragma once

#include <array>

#include "engine/core/color.h"

/// The colours that the world and the interface share.
namespace brisquel::Palette {

inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Snow = Color::Hex(0xF4F9FF);
inline constexpr Color SnowShade = Color::Hex(0xC9DDF5);
inline constexpr Color Ice = Color::Hex(0x7CC4F2);
inline constexpr Color Sky = Color::Hex(0x3FA9FF);
inline constexpr Color Haze = Color::Hex(0xD6F1FF);
inline constexpr Color Navy = Color::Hex(0x17325C);
inline constexpr Color Ink = Color::Hex(0x232A3D);

inline constexpr Color Green = Color::Hex(0x35C75A);
inline constexpr Color Amber = Color::Hex(0xFFB020);
inline constexpr Color Blue = Color::Hex(0x2F7BFF);
// Also the first opponent's colour in `Lanes`: changing it recolours that racer along with the
// interface.
inline constexpr Color Red = Color::Hex(0xFF4D5E);
inline constexpr Color Grey = Color::Hex(0x9AA7B8);
// Also the last opponent's colour in `Lanes`.
inline constexpr Color Purple = Color::Hex(0xA66BFF);
inline constexpr Color Pink = Color::Hex(0xFF8FB8);
inline constexpr Color Orange = Color::Hex(0xFF8A2B);
inline constexpr Color Gold = Color::Hex(0xFFD23F);

inline constexpr Color Wood = Color::Hex(0xB9773F);
inline constexpr Color DarkWood = Color::Hex(0x7A4A28);
inline constexpr Color Pine = Color::Hex(0x22A06B);
inline constexpr Color Rock = Color::Hex(0x8794AD);
inline constexpr Color Steel = Color::Hex(0xBFCADA);

/// By racer: the player, then the four opponents.
inline constexpr std::array Lanes{Color::Hex(0x1E88FF), Red, Color::Hex(0xFFC233), Color::Hex(0x3DD68C), Purple};

}  // namespace brisquel::Palette
