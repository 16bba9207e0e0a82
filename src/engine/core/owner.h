#pragma once

#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace brisquel {

class RoutineState;
class Task;

/// A handle to a running task or timer. Dropping the handle leaves it running; an empty one does nothing.
class Routine {
public:
    Routine() = default;
    explicit Routine(Ref<RoutineState> state) : _state(state) {}

    bool IsRunning() const { return static_cast<bool>(_state); }
    /// Destroys the task's frames at once. A task that cancels itself runs on to its next wait.
    void Cancel() const;

private:
    Ref<RoutineState> _state;
};

/// What routines, timers, subscriptions and tweens belong to, and end with. Objects and components are owners;
/// a plain class derives from this or holds one. Deactivating an object stops none of them.
class Owner : public Referable {
public:
    Owner() = default;
    ~Owner() { End(); }

    /// Runs the task at once, up to its first wait.
    Routine Run(Task task);
    Routine After(float seconds, std::function<void()> action);
    Routine AfterFrames(int frames, std::function<void()> action);
    /// The first call comes after one period, and at most one comes a frame.
    Routine Every(float seconds, std::function<void()> action);
    /// From the next frame on.
    Routine EveryFrame(std::function<void()> action);
    /// Cancels this owner's routines and timers.
    void CancelRoutines();

protected:
    /// Ends everything owned, while the members that it may touch still exist.
    void End();

private:
    bool _hasRunRoutines = false;
};

/// Wraps a callback that is handed to something outliving `owner`: once the owner has ended, calling it does nothing.
template <class Callback>
auto WhileAlive(const Owner& owner, Callback callback) {
    return [alive = Ref<const Owner>(owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (alive) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace brisquel
