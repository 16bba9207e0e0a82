#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brisquel {

inline constexpr char32_t ReplacementMark = 0xFFFD;

/// One code and the bytes of its sequence.
struct Utf8Code {
    char32_t code;
    std::size_t length;
};

/// Each byte that is not part of a valid sequence becomes a `ReplacementMark`.
std::u32string DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(std::u32string_view codes);

/// The code that the bytes start with; nothing when no valid sequence starts there. For reading a long text a code at
/// a time.
std::optional<Utf8Code> DecodeFirstCode(std::string_view bytes);
void AppendUtf8(std::string& bytes, char32_t code);

}  // namespace brisquel
