#pragma once

#include <optional>
#include <vector>

#include "engine/core/task.h"

namespace brisquel {

/// One running task with the chain of tasks that it awaits. Owned by the `Scheduler`; reached through a `Routine`.
class RoutineState : public Referable {
public:
    RoutineState(const Owner& owner, Task task);

    /// Runs on to the next wait, if the current one is over.
    void Poll();
    void Cancel();
    void Call(Task::Frame frame);
    void SuspendFor(const Wait& wait) { _wait = &wait; }

    bool IsOwnedBy(const Owner& owner) const { return _owner.Get() == &owner; }
    bool IsOver() const { return !_task; }

private:
    bool MayContinue() const;

    Ref<const Owner> _owner;
    std::optional<Task> _task;
    /// The outermost frame first. Each is owned by a `Task` in the one before it.
    std::vector<Task::Frame> _frames;
    const Wait* _wait = nullptr;
    bool _isExecuting = false;
    bool _isCancelled = false;
};

/// Holds every routine and timer, and resumes them once a frame in the order they were started.
class Scheduler {
public:
    static Routine Start(const Owner& owner, Task task);
    static void CancelAllOf(const Owner& owner);
    static void Step();
    static void Clear();
};

}  // namespace brisquel
