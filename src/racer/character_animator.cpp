/*
 * Passes animation calls on to the Animator that Init finds among the object's children, and does
 * nothing where there is none. On top of that it sets the upper layer's weight to choose between a
 * whole-body state and one combined with pushing.
 */
#include "racer/character_animator.h"

#include "course/animator_state_name.h"
#include "engine/anim/animator.h"
#include "engine/scene/object.h"

namespace brisquel {

void CharacterAnimator::Init() {
    _animator = GetObject().GetInChildren<Animator>();
}

void CharacterAnimator::Play(std::string_view state) {
    if (_animator) _animator->Play(state);
}

void CharacterAnimator::Play(std::string_view state, int layer, int startTime) {
    if (_animator) _animator->Play(state, layer, static_cast<float>(startTime));
}

void CharacterAnimator::CrossFade(std::string_view state, float seconds) {
    if (_animator) _animator->CrossFade(state, seconds);
}

void CharacterAnimator::SetFloat(std::string_view parameter, float value) {
    if (_animator) _animator->SetFloat(parameter, value);
}

void CharacterAnimator::SetUpperLayerWeight(float weight) {
    if (_animator) _animator->SetLayerWeight(Animator::UpperLayer, weight);
}

void CharacterAnimator::SetApplyMotion(bool appliesRootMotion) {
    if (_animator) _animator->SetApplyRootMotion(appliesRootMotion);
}

void CharacterAnimator::PlayWholeBody(std::string_view state) {
    SetUpperLayerWeight(0);
    Play(state);
}

// The weight stays at 1 until PlayWholeBody or SetUpperLayerWeight changes it, so a plain Play
// afterwards leaves the upper layer in force.
void CharacterAnimator::PlayPushing(std::string_view state) {
    SetUpperLayerWeight(1);
    Play(AnimatorStateName::Push);
    Play(state);
}

void CharacterAnimator::PlayRunning(bool hasSnow, bool isOnSkis) {
    // Skis are tested first and decide alone: on skis the racer skates and pushes even when
    // hasSnow is false.
    if (isOnSkis) {
        PlayPushing(AnimatorStateName::Skate);
    } else if (hasSnow) {
        PlayPushing(AnimatorStateName::Run);
    } else {
        PlayWholeBody(AnimatorStateName::Run);
    }
}

}  // namespace brisquel
