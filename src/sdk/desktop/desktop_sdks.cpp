/*
 * Fills every back-end slot with its desktop version and hands `isLive` to the three that can act
 * on the desktop: notifications, haptics and device.
 */
#include "sdk/desktop/desktop_sdks.h"

#include "sdk/desktop/desktop_ads.h"
#include "sdk/desktop/desktop_analytics.h"
#include "sdk/desktop/desktop_app_platform.h"
#include "sdk/desktop/desktop_attribution.h"
#include "sdk/desktop/desktop_device.h"
#include "sdk/desktop/desktop_haptics.h"
#include "sdk/desktop/desktop_notifications.h"
#include "sdk/store_sdk.h"

namespace brisquel {
namespace {

// Stands in for a store that never reports, so callers always get an empty list.
class NoStore final : public StoreSdk {
public:
    std::vector<StoreProduct> Products() const override { return {}; }
};

}  // namespace

DesktopSdks::DesktopSdks(bool isLive) {
    analytics = std::make_unique<DesktopAnalytics>();
    appPlatform = std::make_unique<DesktopAppPlatform>();
    ads = std::make_unique<DesktopAds>();
    // Keeps a reference to `ads`, so that has to be made first. `Sdks` declares `attribution`
    // after `ads`, which destroys it before them.
    attribution = std::make_unique<DesktopAttribution>(*ads);
    notifications = std::make_unique<DesktopNotifications>(isLive);
    haptics = std::make_unique<DesktopHaptics>(isLive);
    device = std::make_unique<DesktopDevice>(isLive);
    store = std::make_unique<NoStore>();
}

DesktopAds& DesktopSdks::HouseAds() const {
    // The cast is unchecked and holds because the constructor puts a `DesktopAds` there; replacing
    // `ads` with another type would break it.
    return static_cast<DesktopAds&>(*ads);
}

}  // namespace brisquel
