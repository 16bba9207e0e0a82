#pragma once

#include <functional>

#include "engine/core/time.h"

namespace brisquel {

/// Lets the first call through and drops those that follow within `seconds` of unscaled time.
inline std::function<void()> Throttled(float seconds, std::function<void()> action) {
    return [seconds, action = std::move(action), closedUntil = 0.0]() mutable {
        if (Time::UnscaledNow() < closedUntil) return;
        closedUntil = Time::UnscaledNow() + seconds;
        action();
    };
}

}  // namespace brisquel
