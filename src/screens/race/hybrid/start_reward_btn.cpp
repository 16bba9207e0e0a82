/*
 * Puts a video between the tap on a start boost and the caller's callback, with a separate
 * callback that reports the boost and the current stage.
 */
#include "screens/race/hybrid/start_reward_btn.h"

#include "engine/ui/button.h"
#include "framework/service.h"
#include "framework/spending_tap.h"
#include "platform/ad_service.h"
#include "platform/analytics_service.h"
#include "services/hybrid_player_service.h"

namespace brisquel {

void StartRewardBtn::OnClickSubscribe(std::function<void()> onClick) {
    _rewardBtn->Clicked().Subscribe(*this, SpendingTap([this, onClick = std::move(onClick)] {
        // The callback is copied on each tap, not moved, so that later taps still have it.
        Service::Ad()->ShowRewardVideoAd(*this, onClick, {}, [this] { ReportVideo(); });
    }));
}

void StartRewardBtn::ReportVideo() const {
    Service::Analytics()->SendHybridRewardType(_boostType);
    Service::Analytics()->SendHybridStartRewardEvent(Service::HybridPlayer()->CurrentStageNum());
}

}  // namespace brisquel
