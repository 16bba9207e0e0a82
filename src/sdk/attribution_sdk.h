#pragma once

#include <string_view>

namespace brisquel {

/// Tells an attribution service of installs, starts, milestones and ad revenue.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void Connect(std::string_view apiKey) = 0;
    /// From now on, the revenue of each ad reaches the service by itself.
    virtual void SubscribeAdImpressions() = 0;
    virtual void SendEvent(std::string_view name) = 0;
};

}  // namespace brisquel
