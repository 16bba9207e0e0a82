#pragma once

#include <optional>
#include <string>

#include "platform/openable_url.h"
#include "sdk/device_sdk.h"
#include "sdk/sdks.h"

/// The game's way to the device.
namespace brisquel::CommonNativePlugin {

/// The device's zone id; of several that name the same zone, one of `preferred` where the device can't tell.
inline std::string GetTimeZoneNeme(std::span<const std::string_view> preferred) {
    return Sdks::I().device->TimeZoneId(preferred);
}

inline std::string GetAndroidADID() {
    return Sdks::I().device->AdvertisingId();
}

/// Opens what `OpenableUrl::Of` leaves of the address, and nothing when it refuses it.
inline void OpenURL(const std::string& url) {
    if (const std::optional<std::string> openable = OpenableUrl::Of(url)) Sdks::I().device->OpenUrl(*openable);
}

}  // namespace brisquel::CommonNativePlugin
