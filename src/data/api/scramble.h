#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisquel {

/// Combines every UTF-16 code unit of a UTF-8 text with `mask` by exclusive-or, which both scrambles and unscrambles.
/// Nothing when the text is not UTF-8.
std::optional<std::string> Scramble(std::string_view text, std::uint8_t mask);

}  // namespace brisquel
