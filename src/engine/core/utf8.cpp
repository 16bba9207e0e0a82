/*
 * Converts between UTF-8 bytes and code points. Decoding takes the sequence length from the lead
 * byte and then checks the rest; encoding picks the shortest length that fits.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace brisquel {
namespace {

/// The lowest code that needs a sequence of that many bytes.
constexpr char32_t FirstCode[] = {0, 0, 0x80, 0x800, 0x10000};

std::optional<char32_t> DecodeSequence(std::string_view bytes, std::size_t length) {
    // Length 1 means a continuation byte where a lead byte was due.
    if (length < 2 || length > 4 || length > bytes.size()) return std::nullopt;
    // Drops the length marker: for two bytes the mask is 0x1F, for three 0x0F.
    char32_t code = bytes[0] & (0x7F >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // The first test rejects overlong forms: C0 80 would decode to 0, which needs only one byte.
    if (code < FirstCode[length] || code > 0x10FFFF || isSurrogate) return std::nullopt;
    return code;
}

}  // namespace

std::optional<Utf8Code> DecodeFirstCode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return Utf8Code{lead, 1};
    const auto code = DecodeSequence(bytes, length);
    return code ? std::optional(Utf8Code{*code, length}) : std::nullopt;
}

void AppendUtf8(std::string& bytes, char32_t code) {
    int length = 4;
    while (code < FirstCode[length]) --length;
    // Only the low byte survives the cast. For 0xE9 the length is 2, the marker's low byte 0xC0,
    // and the output C3 A9.
    const int marker = length == 1 ? 0 : 0xFF00 >> length;
    bytes += static_cast<char>(marker | code >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        bytes += static_cast<char>(0x80 | (code >> shift & 0x3F));
}

std::u32string DecodeUtf8(std::string_view bytes) {
    std::u32string codes;
    while (!bytes.empty()) {
        const std::optional<Utf8Code> code = DecodeFirstCode(bytes);
        codes += code ? code->code : ReplacementMark;
        // Skips a single byte after a failure, so E2 41 still yields the `A` after the mark.
        bytes.remove_prefix(code ? code->length : 1);
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view codes) {
    std::string bytes;
    for (const char32_t code : codes) AppendUtf8(bytes, code);
    return bytes;
}

}  // namespace brisquel
