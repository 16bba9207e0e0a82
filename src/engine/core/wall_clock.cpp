/*
 * Gives the current time from the injected source or the system, and derives local time from the
 * same reading.
 */
#include "engine/core/wall_clock.h"

#include <ctime>

namespace brisquel {
namespace {

std::function<WallClock::TimePoint()> injectedSource;

}  // namespace

WallClock::TimePoint WallClock::Now() {
    return injectedSource ? injectedSource() : std::chrono::system_clock::now();
}

std::chrono::local_time<WallClock::TimePoint::duration> WallClock::LocalNow() {
    const TimePoint now = Now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    tzset();
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, daylight saving included: 3600 turns 12:00 UTC into
    // 13:00.
    return std::chrono::local_time<TimePoint::duration>(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

void WallClock::SetSource(std::function<TimePoint()> source) {
    injectedSource = std::move(source);
}

}  // namespace brisquel
