#pragma once

#include <string>
#include <string_view>

namespace brisquel {

inline constexpr char32_t ReplacementMark = 0xFFFD;

/// Each byte that is not part of a valid sequence becomes a `ReplacementMark`.
std::u32string DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(std::u32string_view codes);

}  // namespace brisquel
