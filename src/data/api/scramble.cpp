#include "data/api/scramble.h"

#include <array>
#include <bit>

namespace brisquel {
namespace {

constexpr char32_t FirstSurrogatePair = 0x10000;
constexpr int BitsPerSurrogate = 10;
constexpr int BitsPerTrailByte = 6;
/// The lowest code point that takes 1, 2, 3 and 4 bytes, and the first one that doesn't exist.
constexpr std::array<char32_t, 5> FirstOfLength{0, 0x80, 0x800, FirstSurrogatePair, 0x110000};

/// Takes one code point off the front of the text.
std::optional<char32_t> Decode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int leadingOnes = std::countl_one(lead);
    const std::size_t length = leadingOnes == 0 ? 1 : leadingOnes;
    if (leadingOnes == 1 || length > 4 || length > text.size()) return std::nullopt;

    char32_t point = lead & (0x7F >> leadingOnes);
    for (const unsigned char trail : text.substr(1, length - 1)) {
        if (std::countl_one(trail) != 1) return std::nullopt;
        point = point << BitsPerTrailByte | (trail & 0x3F);
    }
    text.remove_prefix(length);
    if (point < FirstOfLength[length - 1] || point >= FirstOfLength[length]) return std::nullopt;
    return point;
}

void Encode(char32_t point, std::string& text) {
    int trailCount = 0;
    while (point >= FirstOfLength[trailCount + 1]) ++trailCount;
    const int leadMark = trailCount == 0 ? 0 : 0xFF80 >> trailCount;
    text += static_cast<char>(leadMark | point >> (BitsPerTrailByte * trailCount));
    while (trailCount-- > 0) text += static_cast<char>(0x80 | (point >> (BitsPerTrailByte * trailCount) & 0x3F));
}

// An 8-bit mask leaves each half of a surrogate pair a surrogate of its kind, so the pair can be masked as one.
char32_t MaskCodeUnits(char32_t point, char32_t mask) {
    if (point < FirstSurrogatePair) return point ^ mask;
    return FirstSurrogatePair + ((point - FirstSurrogatePair) ^ (mask << BitsPerSurrogate | mask));
}

}  // namespace

std::optional<std::string> Scramble(std::string_view text, std::uint8_t mask) {
    std::string scrambled;
    scrambled.reserve(text.size());
    while (!text.empty()) {
        const std::optional<char32_t> point = Decode(text);
        if (!point) return std::nullopt;
        Encode(MaskCodeUnits(*point, mask), scrambled);
    }
    return scrambled;
}

}  // namespace brisquel
