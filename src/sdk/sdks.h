#pragma once

#include <memory>

namespace brisquel {

class AnalyticsSdk;
class AppPlatformSdk;
class AdsSdk;
class AttributionSdk;
class NotificationSdk;
class HapticsSdk;
class DeviceSdk;
class StoreSdk;

/// The back-ends of the outside SDKs. The program makes one of these before the game starts, fills every member and
/// keeps it until the game has ended. A port to another platform fills it differently, and changes nothing above.
struct Sdks {
    Sdks();
    ~Sdks();

    /// The one that exists.
    static Sdks& I();

    std::unique_ptr<AnalyticsSdk> analytics;
    std::unique_ptr<AppPlatformSdk> appPlatform;
    std::unique_ptr<AdsSdk> ads;
    std::unique_ptr<AttributionSdk> attribution;
    std::unique_ptr<NotificationSdk> notifications;
    std::unique_ptr<HapticsSdk> haptics;
    std::unique_ptr<DeviceSdk> device;
    std::unique_ptr<StoreSdk> store;
};

}  // namespace brisquel
