#pragma once

#include "sdk/device_sdk.h"

namespace brisquel {

/// A Linux desktop. Its advertising id is a random one, made once and kept in the preferences.
class DesktopDevice final : public DeviceSdk {
public:
    /// Unless `isLive`, an address is only written to the event log.
    explicit DesktopDevice(bool isLive) : _isLive(isLive) {}

    std::string TimeZoneId() const override;
    std::string OperatingSystem() const override;
    std::string Model() const override;
    std::string AdvertisingId() override;
    void OpenUrl(const std::string& url) override;

private:
    bool _isLive;
};

}  // namespace brisquel
