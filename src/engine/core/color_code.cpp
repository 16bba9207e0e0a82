/*
 * Text with a leading hash is read as hexadecimal digits, and all other text is compared with a
 * table of names, without regard to case.
 */
#include "engine/core/color_code.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace brisquel {
namespace {

// Names must be in lower case here, because only the given text is lowered before comparing.
constexpr std::pair<std::string_view, std::uint32_t> Names[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},  {"blue", 0x0000FF},   {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},
    {"fuchsia", 0xFF00FF}, {"gray", 0x808080},   {"green", 0x008000},  {"grey", 0x808080},  {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000}, {"orange", 0xFFA500},
    {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},  {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00}};

std::optional<Color> ParseDigits(std::string_view digits) {
    // Five or more digits are read in pairs. The length check then turns away five or seven, and
    // also an empty string of digits.
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    // Alpha stays 1 when only three channels are given.
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < digits.size() / width; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing has to use up the whole channel: "1G" stops at the G and is refused, as is a
        // sign.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // Dividing by 15 makes a single digit equal to the same digit doubled: 8 of 15 is 0x88 of
        // 255.
        channels[i] = static_cast<float>(value) / (width == 2 ? 255 : 15);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> ParseColorCode(std::string_view code) {
    if (code.starts_with('#')) return ParseDigits(code.substr(1));
    // The unsigned parameter matters, since `std::tolower` is undefined for negative characters
    // such as bytes beyond ASCII.
    const auto isSameLetter = [](unsigned char given, char known) { return std::tolower(given) == known; };
    for (const auto& [name, rgb] : Names) {
        if (std::ranges::equal(code, name, isSameLetter)) return Color::Hex(rgb);
    }
    return std::nullopt;
}

}  // namespace brisquel
