#pragma once

#include <cmath>
#include <utility>

#include "engine/core/time.h"

namespace brisquel {

/// Follows a drag along one axis, to know how fast it was going when it ends.
class DragTracker {
public:
    explicit DragTracker(float position = 0) : _start(position), _position(position), _steppedPosition(position) {}

    void MoveTo(float position) { _position = position; }
    /// Once a frame.
    void Step() {
        const float seconds = Time::UnscaledDelta();
        const float moved = _position - std::exchange(_steppedPosition, _position);
        if (seconds > 0) _speed = std::lerp(_speed, moved / seconds, 1 - std::exp(-seconds / MemorySeconds));
    }

    /// From where the drag began.
    float Distance() const { return _position - _start; }
    float Speed() const { return _speed; }

private:
    static constexpr float MemorySeconds = 0.04f;

    float _start;
    float _position;
    float _steppedPosition;
    float _speed = 0;
};

}  // namespace brisquel
