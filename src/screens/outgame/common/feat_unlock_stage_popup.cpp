/*
 * Runs a toast on two tweens that start together: a fade in, and a sequence that slides the panel,
 * holds it, fades it out and switches the object off after about 2.2 seconds.
 */
#include "screens/outgame/common/feat_unlock_stage_popup.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace brisquel {

void FeatUnlockStagePopup::Show(int stageNum, bool isComingSoon) {
    constexpr float FadeSeconds = 0.4f;
    constexpr float SlideSeconds = 0.8f;
    constexpr float HoldSeconds = 1;

    _canvasGroup->SetAlpha(0);
    // An earlier call's sequence would otherwise fade out and deactivate the toast that is
    // starting now.
    _animSeq.Kill();
    _fadeTween.Kill();
    GetObject().SetActive(true);
    _unlockStageText->SetText(isComingSoon ? "Coming Soon..." : fmt::format("Unlock For Stage{}", stageNum));
    _panelRectTrn->SetAnchoredPosition(_startRectTrn->AnchoredPosition());

    // Kept apart from the sequence so that it runs during the slide. It ends at 0.4 seconds, well
    // before the fade out starts at 1.8 on the same alpha.
    _fadeTween = Tweens::Fade(*_canvasGroup, 1, FadeSeconds);
    _animSeq = Sequence(*this)
                   .Append(Tweens::AnchoredMove(*_panelRectTrn, _destRectTrn->AnchoredPosition(), SlideSeconds))
                   .AppendInterval(HoldSeconds)
                   .Append(Tweens::Fade(*_canvasGroup, 0, FadeSeconds))
                   .OnComplete(*this, [this] { GetObject().SetActive(false); })
                   .Play();
}

}  // namespace brisquel
