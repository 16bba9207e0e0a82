/*
 * Offers a reward video behind a full-screen button, and draws chances given in percent. Success,
 * failure and a tap on the button all end in the same wrapper, which undoes the pause and removes
 * the button.
 */
#include "course/in_game_utility.h"

#include "course/in_game_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "framework/service.h"
#include "platform/ad_service.h"
#include "platform/analytics_service.h"

namespace brisquel {

void InGameUtility::PlayInGameRewardVideoAd(RewardType rewardType, std::function<void()> onSuccess,
                                            std::function<void()> onFailed) {
    const Ref<FullScreenButton> blocker = FullScreenButton::Create();
    // The time scale is restored before the action runs, so the action finds the race moving
    // again. The blocker is checked because its template may not exist.
    const auto resumeWith = [blocker](std::function<void()> action) {
        return [blocker, action = std::move(action)] {
            Time::SetScale(1);
            if (action) action();
            if (blocker) blocker->Discard();
        };
    };
    const std::function<void()> fail = resumeWith(std::move(onFailed));
    // The button is set up before the video is requested, so a tap already counts while the video
    // is on its way.
    if (blocker) blocker->Initialize(fail);
    // Time stops in the last callback and not at the request, so the race runs on until the video
    // begins.
    Service::Ad()->ShowRewardVideoAd(*InGameManager::I(), resumeWith(std::move(onSuccess)), fail, [rewardType] {
        Time::SetScale(0);
        Service::Analytics()->SendRewardType(rewardType);
    });
}

bool InGameUtility::IsWinningProbabilityDrawing(float probability) {
    // Drawn even when the result is certain, so that tuning one chance leaves the other draws of a race as they were.
    const float percent = Random::Value() * 100;
    // A draw of 0.25 makes 25 percent, which wins at a probability of 30 but not at 25. As the
    // comparison is strict, a probability of 0 doesn't win even on a draw of 0.
    return probability >= 100 || percent < probability;
}

FullScreenButton* FullScreenButton::Create() {
    return Instantiate<FullScreenButton>("Utility/FullScreenButton");
}

void FullScreenButton::Initialize(std::function<void()> onClickButton) {
    _button->Clicked().Clear();
    _button->Clicked().Subscribe(*this, std::move(onClickButton));
}

void FullScreenButton::Discard() {
    GetObject().Destroy();
}

}  // namespace brisquel
