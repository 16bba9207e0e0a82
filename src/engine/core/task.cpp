/*
 * Connects `co_await` to the routine: an awaited task adds its frame to the chain, and an
 * unfinished wait is registered for polling.
 */
#include "engine/core/task.h"

#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace brisquel {

void Task::await_suspend(Frame caller) const {
    caller.promise().routine->Call(_frame);
}

void Wait::await_suspend(Task::Frame caller) const {
    caller.promise().routine->SuspendFor(*this);
}

Wait WaitSeconds(double seconds) {
    // Sixty frames of 1/60 s must make one second, whichever way they were rounded.
    constexpr double Rounding = 1e-5;
    return Wait([end = Time::Now() + seconds - Rounding, frame = Time::Frame()] {
        // The frame test makes even zero seconds last until the next frame. The negated comparison
        // lets a NaN length end there too.
        return Time::Frame() > frame && !(Time::Now() < end);
    });
}

Wait WaitFrames(int frames) {
    return Wait([end = Time::Frame() + frames] { return Time::Frame() >= end; });
}

Wait NextFrame() {
    return WaitFrames(1);
}

Wait WaitFor(Routine routine) {
    return Wait([routine] { return !routine.IsRunning(); });
}

}  // namespace brisquel
