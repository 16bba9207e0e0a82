#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisquel {

/// The game clock: whole seconds from 1970-01-01 00:00 to the time on the device's *local* wall clock. Stored times
/// therefore read back as local dates, and a day of the game starts at local midnight.
namespace KDTimeUtil {

using DateTime = std::chrono::local_seconds;

std::int64_t GetNow();
DateTime GetDateTime(std::int64_t seconds);
std::int64_t GetUnixTime(DateTime dateTime);
/// Reads the seconds as universal time and adds the zone's offset.
DateTime GetLocalDateTime(std::int64_t seconds);
/// Whole days since 1970.
int GetNowDay();
/// The weekday of a day that is taken to last until 04:00.
std::chrono::weekday GetNowWeek();
/// Whether a moment falls on today's date.
bool IsToday(std::int64_t seconds);

/// "2024-3-5 7:04:09": the form of every date in the tables.
std::string GetTimeStr(std::int64_t seconds);
/// "03/05 07:04"
std::string GetTimeStrWithoutSeconds(std::int64_t seconds);
/// A time that remains, as "1日2時間3分", with the minute under way counted.
std::string GetTimeStrWithJapnanese(std::int64_t seconds);

/// Nothing unless the text is a real date in the form of `GetTimeStr`.
std::optional<DateTime> ParseMasterDateTime(std::string_view text);
std::optional<std::int64_t> ConvertStringToDate(std::string_view text);

// Each of these is false for a date that can't be read.
/// Both ends belong to the term, and "none" leaves an end open.
bool IsDurgingTerm(std::string_view start, std::string_view end, DateTime now = GetDateTime(GetNow()));
bool IsPrevDateTime(std::string_view text, std::int64_t now);
bool IsFutureDateTime(std::string_view text, std::int64_t now);

/// Seconds that `GetNow` adds to the device's clock; either way no more than from 1970 to the end of 9999.
std::int64_t DiffTimeFromServer();
void SetDiffTimeFromServer(std::int64_t diff);
void AddDiffTimeFromServer(std::int64_t diff);
/// Makes `GetNow` follow a server's clock (universal seconds since 1970), read as Japan Standard Time.
void InitDiffTimeFromServer(double serverTime);

}  // namespace KDTimeUtil

namespace KDUtil {
/// The next 04:00, in game-clock seconds.
std::int64_t GetNextDate();
}  // namespace KDUtil

}  // namespace brisquel
