#pragma once

#include <utility>

#include "engine/core/time.h"
#include "engine/core/wall_clock.h"

namespace brisquel {

/// A lap timer over game time.
struct KDTimer {
    void Start() {
        ApplicationLaunchRealTime = WallClock::LocalNow();
        CurrentGameTime = Time::Now();
    }

    /// Seconds since the last call, or since `Start`.
    float GetElapsedGameTime() { return static_cast<float>(Time::Now() - std::exchange(CurrentGameTime, Time::Now())); }

    decltype(WallClock::LocalNow()) ApplicationLaunchRealTime;
    double CurrentGameTime = 0;
};

}  // namespace brisquel
