/*
 * Parses numbers strictly and narrows them to int without overflow. Both parsers share one
 * template, and both saturating operations go through TruncateToInt.
 */
#include "framework/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace brisquel {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // from_chars rejects a leading plus, so it is dropped; "+-5" keeps its plus and therefore
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12px" fails, and "inf" parses as a double but is refused
    // here.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    return Parse<double>(text);
}

int TruncateToInt(double number) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

int SaturatingAdd(int left, int right) {
    // A double holds the sum of two ints exactly, so 2147483647 + 1 is clamped to 2147483647
    // instead of wrapping.
    return TruncateToInt(static_cast<double>(left) + right);
}

int SaturatingSubtract(int left, int right) {
    return TruncateToInt(static_cast<double>(left) - right);
}

}  // namespace brisquel
