#pragma once

#include "sdk/ads_sdk.h"
#include "sdk/attribution_sdk.h"

namespace brisquel {

/// Writes what it is told to the event log. `ads` outlives it.
class DesktopAttribution final : public AttributionSdk, public Owner {
public:
    explicit DesktopAttribution(AdsSdk& ads) : _ads(ads) {}

    void Connect(std::string_view) override { SendEvent("Connect"); }
    void SubscribeAdImpressions() override;
    void SendEvent(std::string_view name) override;

private:
    AdsSdk& _ads;
    Subscription _impressions;
};

}  // namespace brisquel
