/*
 * Builds one endless tween sequence for a button out of short scale steps. Call it while the
 * button is at its resting scale, which it takes as the base.
 */
#include "screens/outgame/common/button_pulse.h"

#include "engine/tween/tweens.h"

namespace brisquel {

Tween PlayButtonPulse(Object& button) {
    constexpr float LeadSeconds = 0.3f;
    constexpr float StepSeconds = 0.15f;
    constexpr float PauseSeconds = 2;
    constexpr float Dip = 0.95f;
    const Sequence pulse = Sequence(button).AppendInterval(LeadSeconds);
    for (const float rate : {Dip, 1.0f, Dip, 1.0f}) {
        // The scale is read while the sequence is built, before it plays, so the dips don't
        // compound: from 2 it goes to 1.9, 2, 1.9, 2.
        pulse.Append(Tweens::Scale(button, button.LocalScale() * rate, StepSeconds).SetEase(Ease::Linear));
    }
    return pulse.AppendInterval(PauseSeconds).SetLoops(LoopForever).Play();
}

}  // namespace brisquel
