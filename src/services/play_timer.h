#pragma once

#include <cstdint>

namespace brisquel {

/// Times a race for the play-time event.
class PlayTimer {
public:
    void Start();
    /// Sends the seconds since `Start`, rounded down to a multiple of 20.
    void Report(int stageNum) const;

private:
    std::int64_t _startTime = 0;
};

}  // namespace brisquel
