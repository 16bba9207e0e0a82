/*
 * Starts animator states and turns their end into coroutine waits and callbacks. Playing a state
 * and following the first one both go through AwaitCurrentState, which lets a frame pass before it
 * looks at the animator.
 */
#include "framework/popup/base_animator.h"

#include "framework/kd_util.h"

namespace brisquel {

Wait WaitForAnimation(Ref<Animator> animator, int layer) {
    const std::string_view state = animator ? animator->CurrentState(layer) : "";
    return WaitUntil(
        [=] { return !animator || animator->CurrentState(layer) != state || animator->NormalizedTime(layer) >= 1; });
}

Task BaseAnimator::PlayCoroutine(std::string stateName, std::function<void()> callback) {
    if (_animator) _animator->Play(stateName, Animator::BaseLayer, 0);
    // Without an animator this ends after the frame's wait, so the callback still runs.
    co_await AwaitCurrentState();
    KDUtil::SafeCall(callback);
}

void BaseAnimator::Play(std::string stateName, std::function<void()> callback) {
    Run(PlayCoroutine(std::move(stateName), std::move(callback)));
}

void BaseAnimator::SkipAnimation(std::string_view stateName) {
    // Time 1 is the end of the state, which WaitForAnimation counts as played.
    if (_animator) _animator->Play(stateName, Animator::BaseLayer, 1);
}

std::size_t BaseAnimator::GetCurrentNameHash() const {
    return std::hash<std::string_view>()(_animator ? _animator->CurrentState() : "");
}

void BaseAnimator::Awake() {
    _animator = GetObject().Get<Animator>();
    if (_animator) Run(FollowFirstAnimation());
}

Task BaseAnimator::AwaitCurrentState() {
    // WaitForAnimation notes the current state when it is called, so the frame has to pass first.
    co_await NextFrame();
    co_await WaitForAnimation(_animator);
}

Task BaseAnimator::FollowFirstAnimation() {
    co_await AwaitCurrentState();
    KDUtil::SafeCall(AfterEvent);
}

}  // namespace brisquel
