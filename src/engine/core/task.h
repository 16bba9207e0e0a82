#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/owner.h"

namespace brisquel {

/// A sequence that spans frames. It begins when an owner `Run`s it or another task awaits it, and can await a `Wait`,
/// a tween or another task. Cancelling destroys its frame.
///
/// A task that is a member function of an `Owner` is never resumed after that owner has ended, whoever runs it: the
/// whole routine is cancelled instead. Take parameters by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Task {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Parameters>
        explicit promise_type(Self& object, Parameters&...) {
            if constexpr (std::is_convertible_v<std::remove_reference_t<Self>*, const Owner*>)
                self = Ref<const Owner>(object);
        }

        Task get_return_object() { return Task(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        RoutineState* routine = nullptr;
        std::optional<Ref<const Owner>> self;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Task() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class RoutineState;

    explicit Task(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Something to `co_await`: the task goes on once the condition holds, which is asked at once and then every frame.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

    bool await_ready() const { return _isOver(); }
    void await_suspend(Task::Frame caller) const;
    void await_resume() const {}

private:
    std::function<bool()> _isOver;
};

/// Follows the time scale, and always lasts until the next frame at least.
Wait WaitSeconds(double seconds);
Wait WaitFrames(int frames);
Wait NextFrame();

/// Does not wait at all when the condition already holds.
template <class Condition>
Wait WaitUntil(Condition condition) {
    // GCC 12 destroys the captures of a lambda written inside a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference: the task's frame stays alive");
    return Wait(condition);
}

/// Waits for a routine that was started earlier to finish or be cancelled.
Wait WaitFor(Routine routine);

}  // namespace brisquel
