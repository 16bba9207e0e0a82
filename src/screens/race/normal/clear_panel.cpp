/*
 * Runs the panel after a won race, where the player takes the plain coins or a multiplied sum for
 * a video. Both ways go through the _isPaid flag, so just the first one pays, and both end in
 * Finish, which restores the banners and signals the owner. After a video, Finish comes from a
 * timer or from an earlier tap on next.
 */
#include "screens/race/normal/clear_panel.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "platform/ad_service.h"
#include "screens/normal_mode.h"
#include "screens/race/normal/bonus_roulette.h"
#include "services/player_service.h"
#include "services/stage_service.h"

namespace brisquel {
namespace {

constexpr float AutoNextSeconds = 2;

}  // namespace

void ClearPanel::Init(const StageOrderDTO& order) {
    KDPopupManager::I()->ShowWallet();
    Service::Ad()->HideBannerBottom();
    Service::Ad()->ShowRectangleBanner();
    _isShowingRectangle = true;
    _roulette->SetUpRoulette();
    _coinCount = NormalMode::ScaleCoins(order.Coin, Service::Stage()->BonusRate);
    _getCoinText->SetText(fmt::format("${} is enough", _coinCount));

    NormalMode::OnSpendingTap(*_rewardBtn, *this, [this] { OnClickReward(); });
    NormalMode::OnTap(*_nextBtn, *this, [this] { OnClickNext(); });
    // Keeps the offer in step with the arrow: each sector it enters rewrites the sum that the
    // video would bring.
    _roulette->RateChanged().Subscribe(*this, [this](int multiplier) {
        _coinText->SetText(fmt::format("+{}", NormalMode::MultiplyCoins(_coinCount, multiplier)));
    });
}

// The rectangle is the panel's own, and must not outlive it when the scene is left another way.
void ClearPanel::OnDestroy() {
    AdService* ads = Service::Ad();
    // The service may already be gone at teardown, hence the null check.
    if (_isShowingRectangle && ads) ads->HideRectangleBanner();
}

void ClearPanel::OnClickReward() {
    // The arrow stops before the video starts, and the multiplier is captured, so the reward is
    // the one that was under the arrow at the tap.
    const int multiplier = _roulette->DetermineBonusRate();
    NormalMode::PlayVideo(*this, RewardType::ClearRoulette, [this, multiplier] { GrantReward(multiplier); });
}

void ClearPanel::OnClickNext() {
    Finish();
    // After a video the flag is already set, and the tap merely leaves.
    if (!std::exchange(_isPaid, true)) Service::Player()->AddCoin(_coinCount);
}

void ClearPanel::GrantReward(int multiplier) {
    // Drops the reward if the next button has already paid the plain coins.
    if (std::exchange(_isPaid, true)) return;
    const int coins = NormalMode::MultiplyCoins(_coinCount, multiplier);
    DisableRewardBtn(coins);
    _getCoinText->SetText("Tap to Next Stage");
    Service::Player()->AddCoin(coins);
    _autoNextStream = After(AutoNextSeconds, [this] { Finish(); });
}

void ClearPanel::DisableRewardBtn(int grantedCoins) {
    _rewardBtn->SetInteractable(false);
    _coinText->SetText(std::to_string(grantedCoins));
}

void ClearPanel::Finish() {
    // A tap during the two seconds after a reward must stop the timer, or it would run Finish
    // again and signal twice.
    _autoNextStream.Cancel();
    _rewardBtn->SetInteractable(false);
    _nextBtn->SetInteractable(false);
    Service::Ad()->ShowBannerBottom();
    Service::Ad()->HideRectangleBanner();
    // Cleared so that OnDestroy does not hide a rectangle shown by someone else later.
    _isShowingRectangle = false;
    NextAction.Emit();
}

}  // namespace brisquel
