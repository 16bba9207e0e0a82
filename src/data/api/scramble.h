#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisquel {

/// Combines every UTF-16 code unit of a UTF-8 text with `mask` by exclusive-or, which both scrambles and unscrambles.
/// Nothing when the text is not UTF-8.
std::optional<std::string> Scramble(std::string_view text, std::uint8_t mask);
/// The same for a document of many megabytes, in its own bytes where the mask allows. False when the text is not
/// UTF-8, and then the text is left in pieces.
bool ScrambleInPlace(std::string& text, std::uint8_t mask);

}  // namespace brisquel
