#include "data/api/scramble.h"

#include <algorithm>

#include "engine/core/utf8.h"

namespace brisquel {
namespace {

constexpr char32_t FirstSurrogatePair = 0x10000;
constexpr int BitsPerSurrogate = 10;
constexpr unsigned FirstNonAscii = 0x80;

// An 8-bit mask leaves each half of a surrogate pair a surrogate of its kind, so the pair can be masked as one.
char32_t MaskCodeUnits(char32_t code, char32_t mask) {
    if (code < FirstSurrogatePair) return code ^ mask;
    return FirstSurrogatePair + ((code - FirstSurrogatePair) ^ (mask << BitsPerSurrogate | mask));
}

/// Gives each masked code to `take`, from first to last.
bool ForEachMaskedCode(std::string_view text, std::uint8_t mask, const auto& take) {
    for (std::size_t place = 0; place < text.size();) {
        const std::optional<Utf8Code> code = DecodeFirstCode(text.substr(place));
        if (!code) return false;
        take(MaskCodeUnits(code->code, mask));
        place += code->length;
    }
    return true;
}

bool IsAscii(char byte) {
    return static_cast<unsigned char>(byte) < FirstNonAscii;
}

// A mask below 0x80 touches the seven lowest bits only, and so keeps the length of every code's sequence, which
// changes at 0x80, 0x800 and 0x10000. Documents are mostly ASCII, which such a mask keeps ASCII.
bool ScrambleKeepingLengths(std::string& text, std::uint8_t mask) {
    std::string sequence;
    for (std::size_t place = 0; place < text.size();) {
        if (IsAscii(text[place])) {
            text[place++] ^= static_cast<char>(mask);
            continue;
        }
        const std::optional<Utf8Code> code = DecodeFirstCode(std::string_view(text).substr(place));
        if (!code) return false;
        sequence.clear();
        AppendUtf8(sequence, MaskCodeUnits(code->code, mask));
        std::ranges::copy(sequence, text.begin() + static_cast<std::ptrdiff_t>(place));
        place += code->length;
    }
    return true;
}

}  // namespace

std::optional<std::string> Scramble(std::string_view text, std::uint8_t mask) {
    std::string scrambled(text);
    if (!ScrambleInPlace(scrambled, mask)) return std::nullopt;
    return scrambled;
}

bool ScrambleInPlace(std::string& text, std::uint8_t mask) {
    if (mask < FirstNonAscii) return ScrambleKeepingLengths(text, mask);
    std::string scrambled;
    scrambled.reserve(text.size());
    if (!ForEachMaskedCode(text, mask, [&](char32_t code) { AppendUtf8(scrambled, code); })) return false;
    text = std::move(scrambled);
    return true;
}

}  // namespace brisquel
