#pragma once

#include <chrono>

namespace brisquel {

/// Holds a loop to the target frame rate by sleeping, whether or not the display paces it too.
class FramePacer {
public:
    static void SetTargetRate(int framesPerSecond) { _targetRate = framesPerSecond > 0 ? framesPerSecond : 1; }

    /// Sleeps until the next frame is due, and gives the seconds since the last one.
    float WaitForFrame();

private:
    using Clock = std::chrono::steady_clock;

    static inline int _targetRate = 60;
    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

}  // namespace brisquel
