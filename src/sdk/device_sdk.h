#pragma once

#include <span>
#include <string>
#include <string_view>

namespace brisquel {

/// What the game asks of the device that it runs on.
class DeviceSdk {
public:
    virtual ~DeviceSdk() = default;

    /// Such as "Europe/Paris". Where the device can't tell which of several ids of one zone it is set to, one of
    /// `preferred` that names the zone, if any does.
    virtual std::string TimeZoneId(std::span<const std::string_view> preferred) const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string AdvertisingId() = 0;
    /// Hands a web or mail address to the program that the user has for it.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace brisquel
