/*
 * Passes a request for a rewarded video to the ad service, with the caller's callback and one that
 * reports to analytics.
 */
#include "screens/outgame/common/reward_video.h"

#include "framework/service.h"
#include "platform/ad_service.h"
#include "platform/analytics_service.h"

namespace brisquel {

void WatchVideoFor(const Owner& caller, HybridRewardType occasion, std::function<void()> onWatched) {
    Service::Ad()->ShowRewardVideoAd(caller, std::move(onWatched), {},
                                     [occasion] { Service::Analytics()->SendHybridRewardType(occasion); });
}

}  // namespace brisquel
