/*
 * Keeps the started routines in one list and resumes the innermost frame of each. `Start` polls a
 * routine at once and `Step` polls it again each frame. Cancelling drops the task but leaves the
 * entry, which `Step` erases after its walk, so indices stay good meanwhile.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <memory>

#include "engine/core/immortal.h"

namespace brisquel {
namespace {

// Walked by index throughout: whatever a routine runs may start another.
constinit Immortal<std::vector<std::unique_ptr<RoutineState>>> all;
auto& routines = all.value;

}  // namespace

RoutineState::RoutineState(const Owner& owner, Task task) : _owner(owner), _task(std::move(task)) {
    Call(_task->_frame);
}

void RoutineState::Poll() {
    if (IsOver()) return;
    _isExecuting = true;
    // A finished task's caller, or a newly awaited task, goes on within the same poll; only a
    // pending `Wait` ends the loop.
    while (MayContinue() && (!_wait || _wait->await_ready())) {
        // Cleared before resuming, because the `Wait` may be gone once the coroutine moves on.
        _wait = nullptr;
        _frames.back().resume();
        if (_frames.back().done()) _frames.pop_back();
        if (_wait) break;
    }
    _isExecuting = false;
    if (!MayContinue()) Cancel();
}

void RoutineState::Cancel() {
    _isCancelled = true;
    Expire();
    // A running coroutine must not be destroyed; `Poll` calls this again once it has suspended.
    if (!_isExecuting) _task.reset();
}

void RoutineState::Call(Task::Frame frame) {
    frame.promise().routine = this;
    _frames.push_back(frame);
}

bool RoutineState::MayContinue() const {
    const auto hasLostItsObject = [](Task::Frame frame) { return frame.promise().self && !*frame.promise().self; };
    return !_isCancelled && _owner && !_frames.empty() && std::ranges::none_of(_frames, hasLostItsObject);
}

Routine Scheduler::Start(const Owner& owner, Task task) {
    RoutineState& routine = *routines.emplace_back(std::make_unique<RoutineState>(owner, std::move(task)));
    routine.Poll();
    return Routine(routine);
}

void Scheduler::CancelAllOf(const Owner& owner) {
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (routines[i]->IsOwnedBy(owner)) routines[i]->Cancel();
    }
}

void Scheduler::Step() {
    // The count is fixed first: routines started during this walk were already polled by `Start`.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->Poll();
    std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
}

void Scheduler::Clear() {
    for (std::size_t i = 0; i < routines.size(); ++i) routines[i]->Cancel();
    routines.clear();
}

}  // namespace brisquel
