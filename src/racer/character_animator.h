#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace brisquel {

/// How a racer's states drive the animator of its body. A body without one ignores them.
class CharacterAnimator : public Component {
public:
    /// Finds the animator below this object.
    void Init();

    void Play(std::string_view state);
    void Play(std::string_view state, int layer, int startTime);
    void CrossFade(std::string_view state, float seconds);
    void SetFloat(std::string_view parameter, float value);
    void SetUpperLayerWeight(float weight);
    void SetApplyMotion(bool appliesRootMotion);

    /// Plays the state with the arms as well.
    void PlayWholeBody(std::string_view state);
    /// Plays the state below arms that push the snowball.
    void PlayPushing(std::string_view state);
    /// Runs, pushing if there is a snowball; on skis, it skates and pushes.
    void PlayRunning(bool hasSnow, bool isOnSkis = false);

private:
    Ref<class Animator> _animator;
};

}  // namespace brisquel
