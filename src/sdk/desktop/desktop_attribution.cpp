/*
 * Turns attribution calls, and the paid events of rewarded ads once subscribed to, into event-log
 * lines under "attribution".
 */
#include "sdk/desktop/desktop_attribution.h"

#include "sdk/desktop/event_log.h"

namespace brisquel {

void DesktopAttribution::SubscribeAdImpressions() {
    // Cancelled first, so that a repeated call still leaves one line per paid ad.
    _impressions.Cancel();
    _impressions = _ads.RewardedAdEvents().Subscribe(*this, [this](RewardedAdEvent event) {
        if (event == RewardedAdEvent::RevenuePaid) SendEvent("AdImpression");
    });
}

void DesktopAttribution::SendEvent(std::string_view name) {
    EventLog::Write("attribution", name);
}

}  // namespace brisquel
