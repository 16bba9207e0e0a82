#pragma once

#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/task.h"

namespace brisquel {

/// Lasts until the state that is current on that layer has played once, or has been left.
Wait WaitForAnimation(Ref<Animator> animator, int layer = Animator::BaseLayer);

/// Plays states of the animator on its own object, and calls back when they have played. A callback may be empty.
class BaseAnimator : public Component {
public:
    /// Null when the object has none.
    Animator* GetAnimator() const { return _animator.Get(); }

    Task PlayCoroutine(std::string stateName, std::function<void()> callback = {});
    void Play(std::string stateName, std::function<void()> callback = {});
    void SkipAnimation(std::string_view stateName);
    /// Identifies the current state of the base layer.
    std::size_t GetCurrentNameHash() const;

    /// Runs once, when the state that the animator began with has played.
    std::function<void()> AfterEvent;

protected:
    void Awake() override;

private:
    Task AwaitCurrentState();
    Task FollowFirstAnimation();

    Ref<Animator> _animator;
};

}  // namespace brisquel
