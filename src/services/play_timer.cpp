/*
 * Takes the difference of two clock readings and reports it to analytics in coarse steps.
 */
#include "services/play_timer.h"

#include "framework/kd_time_util.h"
#include "framework/service.h"
#include "platform/analytics_service.h"

namespace brisquel {

void PlayTimer::Start() {
    _startTime = KDTimeUtil::GetNow();
}

void PlayTimer::Report(int stageNum) const {
    constexpr int BucketSeconds = 20;
    const auto elapsed = static_cast<int>(KDTimeUtil::GetNow() - _startTime);
    // Integer division drops the remainder: 59 / 20 * 20 = 40.
    Service::Analytics()->SendPlayTime(stageNum, elapsed / BucketSeconds * BucketSeconds);
}

}  // namespace brisquel
