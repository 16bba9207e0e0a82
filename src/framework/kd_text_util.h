#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The utilities that read and make texts.
namespace brisquel::KDUtil {

/// Empty parts stay, so the result has one part more than the text has separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> CommaToArrayStr(std::string_view text);
/// Nothing when a part is no integer.
std::optional<std::vector<int>> CommaToArray(std::string_view text);
/// An id list of a master table, in which a part that is no integer counts as 1.
std::vector<int> ParseIdList(std::string_view text);

std::string GetUrlEncodedText(std::string_view text);
/// Adds the game clock to the address's query, so that no cache answers the request.
std::string GetTimeStampUrl(std::string_view url);

/// A random identifier, with and without its hyphens.
std::string CreateUuid();
std::string GenerateUUIDv4();
/// Random letters and digits, without those that are easily confused.
std::string GenerateUserID(int length);

/// "2024-3-5 7:04:09" becomes "2024/3/5 7:04".
std::string GetArrangeTermStr(std::string_view date);
/// "mm:ss"
std::string ConvertSecondToTimeString(int seconds);
/// The nearest integer, halves away from zero.
std::string FormatWholeNumber(float number);
/// Wraps a text in a rich-text colour tag.
std::string SetColor(std::string_view text, std::string_view colorCode);

}  // namespace brisquel::KDUtil
