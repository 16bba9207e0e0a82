/*
 * Advances the clocks for a frame, then hands out its fixed steps.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace brisquel {

void Time::BeginFrame(float seconds) {
    _state.unscaledDelta = std::clamp(seconds, 0.0f, MaxDelta);
    _state.delta = _frameDelta = _state.unscaledDelta * _state.scale;
    _state.unscaledNow += _state.unscaledDelta;
    _state.now += _state.delta;
    ++_state.frame;
}

bool Time::NextFixedStep() {
    const bool isDue = _state.fixedNow + FixedDelta <= _state.now;
    if (isDue) _state.fixedNow += FixedDelta;
    // The call that returns false restores the frame's delta. From zero, a 0.05 s frame gives two
    // steps and carries about 0.01 s over.
    _state.delta = isDue ? FixedDelta : _frameDelta;
    return isDue;
}

}  // namespace brisquel
