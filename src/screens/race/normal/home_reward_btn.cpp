/*
 * Trades a watched video for a boosted start. Init wires the button and starts the spinner; a
 * check in each frame then swaps the spinner for the active image when a video is first ready.
 */
#include "screens/race/normal/home_reward_btn.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/service.h"
#include "framework/spending_tap.h"
#include "framework/spinner.h"
#include "platform/ad_service.h"
#include "screens/normal_mode.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

constexpr float SpinnerTickSeconds = 0.2f;

}  // namespace

void HomeRewardBtn::Init() {
    _boostText->SetText(fmt::format("+{} size", Service::Param()->GetInt("boost_start_snow_count")));
    _rewardBtn->Clicked().Subscribe(*this, SpendingTap([this] {
        NormalMode::PlayVideo(*this, RewardType::BoostStart, [this] { BoostStartAction.Emit(); });
    }));
    _loadingDisposable = RunSpinner(*this, *_loadingImageTrn, SpinnerTickSeconds);
    EveryFrame([this] { CheckReadyReward(); });
}

// The flag is tested first, so after the swap the ad service is no longer asked and the images
// stay as they are.
void HomeRewardBtn::CheckReadyReward() {
    if (_isReadyReward || !Service::Ad()->IsRewardReady()) return;
    _isReadyReward = true;
    _loadingDisposable.Cancel();
    _loadingImageTrn->SetActive(false);
    _activeImageTrn->SetActive(true);
}

}  // namespace brisquel
