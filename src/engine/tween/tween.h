#pragma once

#include <functional>

#include "engine/core/task.h"
#include "engine/tween/ease.h"

namespace brisquel {

class Timeline;

enum class LoopType { Restart, Yoyo };
inline constexpr int LoopForever = -1;

/// A handle to an animation made by `Tweens` or to a `Sequence`. The animation ends with its target, and by itself once
/// it is complete; the handle is then empty, and every call on an empty handle does nothing.
class Tween {
public:
    /// What `co_await` makes of a tween: it waits until the tween is complete or killed, and kills it when the waiting
    /// task is cancelled.
    class Awaiter : public Wait {
    public:
        explicit Awaiter(Ref<Timeline> timeline);
        Awaiter(const Awaiter&) = delete;
        ~Awaiter();

    private:
        Ref<Timeline> _timeline;
    };

    Tween() = default;
    explicit Tween(Ref<Timeline> timeline) : _timeline(timeline) {}

    /// The default is `Ease::OutQuad`. A sequence has no ease of its own.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// The way out and the way back of a yoyo count as one loop each.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetUnscaled() const;
    /// Outlives its completion, to be played again by `Restart`.
    Tween SetReusable() const;
    Tween OnUpdate(const Owner& owner, std::function<void()> action) const;
    Tween OnComplete(const Owner& owner, std::function<void()> action) const;

    Tween Play() const;
    /// Goes back to the start values, and pauses.
    void Rewind() const;
    void Restart() const;
    /// Ends it where it stands, without completing it.
    void Kill() const;
    bool IsActive() const;
    bool IsPlaying() const;

    /// Plays it, if it isn't playing yet.
    Awaiter operator co_await() const { return Awaiter(Play()._timeline); }

private:
    friend class Sequence;

    Ref<Timeline> _timeline;
};

/// Tweens, pauses and callbacks on one time line. It takes over the tweens that it is given, with the settings they
/// have by then, and starts on `Play`.
class Sequence : public Tween {
public:
    explicit Sequence(const Owner& owner);

    /// After everything so far.
    Sequence Append(Tween tween) const;
    /// Together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> action) const;
};

}  // namespace brisquel
