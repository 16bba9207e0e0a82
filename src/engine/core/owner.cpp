/*
 * Delayed and repeated calls are small coroutines that wait and then run an action, handed to the
 * scheduler under their owner. The repeating ones loop without end, so only cancelling stops them.
 * Their parameters are taken by value because the coroutine outlives the call that made it.
 */
#include "engine/core/owner.h"

#include <algorithm>

#include "engine/core/scheduler.h"
#include "engine/core/task.h"
#include "engine/core/time.h"

namespace brisquel {
namespace {

Task CallAfter(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

Task CallEvery(float seconds, std::function<void()> action) {
    // Counting from when each call was due, not from the frame it came in, keeps the beat from drifting.
    for (double due = Time::Now() + seconds;; due = std::max(due + seconds, Time::Now())) {
        co_await WaitSeconds(due - Time::Now());
        action();
    }
}

Task CallEveryFrame(std::function<void()> action) {
    while (true) {
        // Waiting first means that the action doesn't run in the frame that started it.
        co_await NextFrame();
        action();
    }
}

}  // namespace

void Routine::Cancel() const {
    // A routine that holds no state has nothing to cancel.
    if (_state) _state->Cancel();
}

Routine Owner::Run(Task task) {
    _hasRunRoutines = true;
    return Scheduler::Start(*this, std::move(task));
}

Routine Owner::After(float seconds, std::function<void()> action) {
    return Run(CallAfter(WaitSeconds(seconds), std::move(action)));
}

Routine Owner::AfterFrames(int frames, std::function<void()> action) {
    return Run(CallAfter(WaitFrames(frames), std::move(action)));
}

Routine Owner::Every(float seconds, std::function<void()> action) {
    return Run(CallEvery(seconds, std::move(action)));
}

Routine Owner::EveryFrame(std::function<void()> action) {
    return Run(CallEveryFrame(std::move(action)));
}

void Owner::CancelRoutines() {
    // The flag spares owners without routines a call to the scheduler; the next `Run` sets it
    // again.
    if (std::exchange(_hasRunRoutines, false)) Scheduler::CancelAllOf(*this);
}

void Owner::End() {
    // Cancelling comes first, so that no routine is still scheduled for an owner that has expired.
    CancelRoutines();
    Expire();
}

}  // namespace brisquel
