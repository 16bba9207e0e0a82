#include "sdk/desktop/desktop_sdks.h"

#include "sdk/desktop/desktop_analytics.h"
#include "sdk/desktop/desktop_app_platform.h"
#include "sdk/store_sdk.h"

namespace brisquel {
namespace {

class NoStore final : public StoreSdk {
public:
    std::vector<StoreProduct> Products() const override { return {}; }
};

}  // namespace

DesktopSdks::DesktopSdks() {
    analytics = std::make_unique<DesktopAnalytics>();
    appPlatform = std::make_unique<DesktopAppPlatform>();
    store = std::make_unique<NoStore>();
}

}  // namespace brisquel
