#pragma once

#include <filesystem>

#include "sdk/device_sdk.h"

namespace brisquel {

/// A Linux desktop. Its advertising id is a random one, made once and kept in the preferences.
class DesktopDevice final : public DeviceSdk {
public:
    /// Unless `isLive`, an address is only written to the event log. The system's files, such as its zone, are
    /// looked up under `systemRoot`.
    explicit DesktopDevice(bool isLive, std::filesystem::path systemRoot = "/")
        : _isLive(isLive), _systemRoot(std::move(systemRoot)) {}

    std::string TimeZoneId(std::span<const std::string_view> preferred) const override;
    std::string OperatingSystem() const override;
    std::string Model() const override;
    std::string AdvertisingId() override;
    void OpenUrl(const std::string& url) override;

private:
    bool _isLive;
    std::filesystem::path _systemRoot;
};

}  // namespace brisquel
