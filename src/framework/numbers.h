#pragma once

#include <optional>
#include <string_view>

// Numbers that come from tables, which may be of any size and shape.
namespace brisquel {

/// A decimal 32-bit integer, with an optional sign and spaces around it.
std::optional<int> ParseInt(std::string_view text);
/// A finite real number with "." as its decimal point.
std::optional<double> ParseReal(std::string_view text);

/// Drops the fraction. What lies beyond `int` becomes its nearest end, and NaN becomes 0.
int TruncateToInt(double number);
/// A sum and a difference that stop at the ends of `int`.
int SaturatingAdd(int left, int right);
int SaturatingSubtract(int left, int right);

}  // namespace brisquel
