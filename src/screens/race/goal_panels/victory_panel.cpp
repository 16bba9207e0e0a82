/*
 * Fades the panel in and grows its text, holds it and shrinks it away, two seconds in all, after
 * which only the text is made inactive.
 */
#include "screens/race/goal_panels/victory_panel.h"

#include "screens/race/goal_panels/fade_in.h"

namespace brisquel {
namespace {

constexpr float PopSeconds = 0.4f;
constexpr float HoldSeconds = 1.2f;

}  // namespace

void VictoryPanel::Show() {
    FadeIn(GetObject(), *_canvasGroup);
    // Zeroed before the text is made active, so that it doesn't flash up at full size.
    _completeText->SetLocalScale(0);
    _completeText->SetActive(true);
    Sequence(*this)
        .Append(Tweens::Scale(*_completeText, 1.0f, PopSeconds).SetEase(Ease::InSine))
        .AppendInterval(HoldSeconds)
        .Append(Tweens::Scale(*_completeText, 0.0f, PopSeconds).SetEase(Ease::OutSine))
        .AppendCallback([this] { _completeText->SetActive(false); })
        .Play();
}

}  // namespace brisquel
