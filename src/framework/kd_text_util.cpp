/*
 * Reads lists out of table texts, and makes identifiers, addresses and display strings. The comma
 * readers build on `Split` and differ in how they treat a part that is no integer: `CommaToArray`
 * gives up the whole list, while `ParseIdList` puts in a substitute and keeps the positions.
 */
#include "framework/kd_text_util.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/io/http_request.h"
#include "framework/kd_time_util.h"
#include "framework/numbers.h"

namespace brisquel::KDUtil {

std::vector<std::string> Split(std::string_view text, char separator) {
    // Begins with one empty part, so an empty text gives one part and "a,,b" gives "a", "" and
    // "b".
    std::vector<std::string> parts(1);
    for (const char character : text) {
        if (character == separator) {
            parts.emplace_back();
        } else {
            parts.back() += character;
        }
    }
    return parts;
}

std::vector<std::string> CommaToArrayStr(std::string_view text) {
    return Split(text, ',');
}

std::optional<std::vector<int>> CommaToArray(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& part : CommaToArrayStr(text)) {
        const std::optional<int> number = ParseInt(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<int> ParseIdList(std::string_view text) {
    std::vector<int> ids;
    // "5,x,7" becomes 5, 1, 7.
    for (const std::string& part : CommaToArrayStr(text)) ids.push_back(ParseInt(part).value_or(1));
    return ids;
}

std::string GetUrlEncodedText(std::string_view text) {
    return EscapeUrlData(text);
}

std::string GetTimeStampUrl(std::string_view url) {
    const bool hasQuery = url.find('?') != std::string_view::npos;
    // An address that has a query already is extended with '&'. The clock counts whole seconds, so
    // the added value changes once a second.
    return fmt::format("{}{}t={}", url, hasQuery ? '&' : '?', KDTimeUtil::GetNow());
}

std::string CreateUuid() {
    // Not from the game's seeded source: two players with one seed must not share an identifier.
    std::random_device entropy;
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        // The fixed 4 marks the UUID's version, and the digit at 'y' its variant. No hexadecimal
        // digit is an 'x' or 'y', so a replaced one isn't replaced again.
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
        if (digit == 'y') digit = "89ab"[entropy() % 4];
    }
    return uuid;
}

std::string GenerateUUIDv4() {
    std::string uuid = CreateUuid();
    std::erase(uuid, '-');
    return uuid;
}

// A length of 0 or less gives an empty text.
std::string GenerateUserID(int length) {
    constexpr std::string_view Alphabet = "abcdefghkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string id;
    while (std::ssize(id) < length) id += Alphabet[Random::Range(0, static_cast<int>(Alphabet.size()))];
    return id;
}

std::string GetArrangeTermStr(std::string_view date) {
    constexpr std::size_t SecondsLength = 3;
    // Cuts the ":09" of the seconds. The minimum keeps the unsigned subtraction from wrapping, so
    // a shorter text becomes empty.
    std::string arranged(date.substr(0, date.size() - std::min(date.size(), SecondsLength)));
    std::ranges::replace(arranged, '-', '/');
    return arranged;
}

std::string ConvertSecondToTimeString(int seconds) {
    // Minutes don't roll over into hours: 3725 seconds give "62:05".
    return fmt::format("{:02}:{:02}", std::max(seconds / 60, 0), seconds % 60);
}

std::string FormatWholeNumber(float number) {
    // Rounded first, since truncation alone would turn 2.7 into 2.
    return fmt::to_string(TruncateToInt(std::round(number)));
}

std::string SetColor(std::string_view text, std::string_view colorCode) {
    return fmt::format("<color={}>{}</color>", colorCode, text);
}

}  // namespace brisquel::KDUtil
