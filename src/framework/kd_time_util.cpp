#include "framework/kd_time_util.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/wall_clock.h"
#include "framework/constants.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using std::chrono::floor;

constexpr auto ServerZoneOffset = 9h;
constexpr auto LateDayEnd = 4h;
/// The span from 1970 to the end of the last year of four digits. An offset within it keeps the clock among dates
/// that a calendar can hold, and can never overflow when added to the device's clock.
constexpr std::int64_t LongestDiffTime = 253'402'300'799;

std::int64_t diffTimeFromServer = 0;

std::int64_t DeviceNow() {
    return KDTimeUtil::GetUnixTime(floor<std::chrono::seconds>(WallClock::LocalNow()));
}

/// The calendar fields of a game-clock time; no zone applies, since the clock is local already.
std::tm Calendar(std::time_t seconds) {
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

/// How one number of a table date is written, and the mark after it ('\0' for none).
struct DateField {
    std::size_t fewestDigits;
    std::size_t mostDigits;
    char end;
};

/// "yyyy-M-d H:mm:ss": the year, minutes and seconds have a fixed width, the others one or two digits.
constexpr std::array<DateField, 6> MasterDateFields{
    {{4, 4, '-'}, {1, 2, '-'}, {1, 2, ' '}, {1, 2, ':'}, {2, 2, ':'}, {2, 2, '\0'}}};

/// Takes one number and its mark from the front of `text`. A sign or a blank is no digit, so it fails the read.
std::optional<unsigned> TakeNumber(std::string_view& text, const DateField& field) {
    std::size_t digits = 0;
    unsigned number = 0;
    for (; digits < field.mostDigits && digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]));
         ++digits) {
        number = number * 10 + static_cast<unsigned>(text[digits] - '0');
    }
    const bool hasEnd = field.end == '\0' || (digits < text.size() && text[digits] == field.end);
    if (digits < field.fewestDigits || !hasEnd) return std::nullopt;
    text.remove_prefix(digits + (field.end == '\0' ? 0 : 1));
    return number;
}

}  // namespace

namespace KDTimeUtil {

std::int64_t GetNow() {
    return DeviceNow() + diffTimeFromServer;
}

DateTime GetDateTime(std::int64_t seconds) {
    return DateTime(std::chrono::seconds(seconds));
}

std::int64_t GetUnixTime(DateTime dateTime) {
    return dateTime.time_since_epoch().count();
}

DateTime GetLocalDateTime(std::int64_t seconds) {
    const std::time_t universal = seconds;
    std::tm local{};
    tzset();
    localtime_r(&universal, &local);
    return GetDateTime(seconds + local.tm_gmtoff);
}

int GetNowDay() {
    return static_cast<int>(std::chrono::seconds(GetNow()) / days(1));
}

std::chrono::weekday GetNowWeek() {
    return std::chrono::weekday(floor<days>(GetDateTime(KDUtil::GetNextDate())) - days(1));
}

bool IsToday(std::int64_t seconds) {
    return floor<days>(GetDateTime(seconds)) == floor<days>(GetDateTime(GetNow()));
}

std::string GetTimeStr(std::int64_t seconds) {
    const std::tm at = Calendar(seconds);
    return fmt::format("{:04}-{}-{} {}:{:02}:{:02}", at.tm_year + 1900, at.tm_mon + 1, at.tm_mday, at.tm_hour,
                       at.tm_min, at.tm_sec);
}

std::string GetTimeStrWithoutSeconds(std::int64_t seconds) {
    const std::tm at = Calendar(seconds);
    return fmt::format("{:02}/{:02} {:02}:{:02}", at.tm_mon + 1, at.tm_mday, at.tm_hour, at.tm_min);
}

std::string GetTimeStrWithJapnanese(std::int64_t seconds) {
    const auto left = std::chrono::seconds(seconds) + 1min;
    return fmt::format("{}日{}時間{}分", left / 24h, left % 24h / 1h, left % 1h / 1min);
}

std::optional<DateTime> ParseMasterDateTime(std::string_view text) {
    std::array<unsigned, MasterDateFields.size()> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<unsigned> number = TakeNumber(text, MasterDateFields[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    const auto [year, month, day, hour, minute, second] = numbers;
    const auto date = std::chrono::year(static_cast<int>(year)) / std::chrono::month(month) / std::chrono::day(day);
    if (!text.empty() || !date.ok() || hour >= 24 || minute >= 60 || second >= 60) return std::nullopt;
    return std::chrono::local_days(date) + 1h * hour + 1min * minute + 1s * second;
}

std::optional<std::int64_t> ConvertStringToDate(std::string_view text) {
    const std::optional<DateTime> date = ParseMasterDateTime(text);
    return date ? std::optional(GetUnixTime(*date)) : std::nullopt;
}

bool IsDurgingTerm(std::string_view start, std::string_view end, DateTime now) {
    const bool hasBegun = start == GlobalWord::MasterNone || IsPrevDateTime(start, GetUnixTime(now));
    return hasBegun && (end == GlobalWord::MasterNone || IsFutureDateTime(end, GetUnixTime(now - 1s)));
}

bool IsPrevDateTime(std::string_view text, std::int64_t now) {
    const std::optional<std::int64_t> date = ConvertStringToDate(text);
    return date && now >= *date;
}

bool IsFutureDateTime(std::string_view text, std::int64_t now) {
    const std::optional<std::int64_t> date = ConvertStringToDate(text);
    return date && now < *date;
}

std::int64_t DiffTimeFromServer() {
    return diffTimeFromServer;
}

void SetDiffTimeFromServer(std::int64_t diff) {
    diffTimeFromServer = std::clamp(diff, -LongestDiffTime, LongestDiffTime);
}

void AddDiffTimeFromServer(std::int64_t diff) {
    // Both are clamped first, so that their sum can't overflow either.
    SetDiffTimeFromServer(diffTimeFromServer + std::clamp(diff, -LongestDiffTime, LongestDiffTime));
}

void InitDiffTimeFromServer(double serverTime) {
    diffTimeFromServer =
        GetUnixTime(GetDateTime(static_cast<std::int64_t>(serverTime)) + ServerZoneOffset) - DeviceNow();
}

}  // namespace KDTimeUtil

std::int64_t KDUtil::GetNextDate() {
    const auto lateDay = floor<days>(KDTimeUtil::GetDateTime(KDTimeUtil::GetNow()) - LateDayEnd);
    return KDTimeUtil::GetUnixTime(lateDay + days(1) + LateDayEnd);
}

}  // namespace brisquel
