#pragma once

#include <string>

#include "sdk/device_sdk.h"
#include "sdk/sdks.h"

/// The game's way to the device.
namespace brisquel::CommonNativePlugin {

inline std::string GetTimeZoneNeme() {
    return Sdks::I().device->TimeZoneId();
}

inline std::string GetAndroidADID() {
    return Sdks::I().device->AdvertisingId();
}

inline void OpenURL(const std::string& url) {
    Sdks::I().device->OpenUrl(url);
}

}  // namespace brisquel::CommonNativePlugin
