#include "data/api/scramble.h"

#include "engine/core/utf8.h"

namespace brisquel {
namespace {

constexpr char32_t FirstSurrogatePair = 0x10000;
constexpr int BitsPerSurrogate = 10;

// An 8-bit mask leaves each half of a surrogate pair a surrogate of its kind, so the pair can be masked as one.
char32_t MaskCodeUnits(char32_t code, char32_t mask) {
    if (code < FirstSurrogatePair) return code ^ mask;
    return FirstSurrogatePair + ((code - FirstSurrogatePair) ^ (mask << BitsPerSurrogate | mask));
}

}  // namespace

std::optional<std::string> Scramble(std::string_view text, std::uint8_t mask) {
    std::u32string codes = DecodeUtf8(text);
    if (EncodeUtf8(codes) != text) return std::nullopt;
    for (char32_t& code : codes) code = MaskCodeUnits(code, mask);
    return EncodeUtf8(codes);
}

}  // namespace brisquel
