#include "engine/host/frame_pacer.h"

#include <thread>
#include <utility>

namespace brisquel {

float FramePacer::WaitForFrame() {
    const auto period = Clock::duration(std::chrono::seconds(1)) / _targetRate;
    // Counting from when the last frame was due keeps the rate exact; time lost to a slow frame is not made up.
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
}

}  // namespace brisquel
