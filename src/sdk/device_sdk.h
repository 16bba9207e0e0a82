#pragma once

#include <string>

namespace brisquel {

/// What the game asks of the device that it runs on.
class DeviceSdk {
public:
    virtual ~DeviceSdk() = default;

    /// Such as "Europe/Paris".
    virtual std::string TimeZoneId() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string AdvertisingId() = 0;
    /// Hands a web or mail address to the program that the user has for it.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace brisquel
