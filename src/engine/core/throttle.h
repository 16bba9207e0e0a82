#pragma once

#include <functional>

#include "engine/core/time.h"

namespace brisquel {

/// Opens for one call, then stays shut for `seconds` of unscaled time. The state behind `Throttled`, for the owner of
/// a handler that is replaced now and then while the gate must stay shut.
class Throttle {
public:
    explicit Throttle(float seconds) : _seconds(seconds) {}

    /// True for the first call, false for those that follow within the time.
    bool Pass() {
        if (Time::UnscaledNow() < _closedUntil) return false;
        _closedUntil = Time::UnscaledNow() + _seconds;
        return true;
    }

private:
    float _seconds;
    double _closedUntil = 0;
};

/// Lets the first call through and drops those that follow within `seconds` of unscaled time.
inline std::function<void()> Throttled(float seconds, std::function<void()> action) {
    return [gate = Throttle(seconds), action = std::move(action)]() mutable {
        if (gate.Pass()) action();
    };
}

}  // namespace brisquel
