#pragma once

#include <chrono>
#include <functional>

namespace brisquel {

/// The device's calendar clock. Tests and scripted play put a source of their own in its place.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    /// `Now` as the clock on the wall shows it in the device's time zone.
    static std::chrono::local_time<TimePoint::duration> LocalNow();
    /// An empty source restores the system's clock.
    static void SetSource(std::function<TimePoint()> source);
};

}  // namespace brisquel
