#pragma once

#include "build_settings.h"

/// The app's identifiers with the ad-mediation service.
namespace brisquel::GlobalSdkId {

inline constexpr auto& MaxSdkKey = BuildSettings::AdSdkKey;
inline constexpr auto& MaxBannerId = BuildSettings::BannerAdId;
inline constexpr auto& MaxVideoAdId = BuildSettings::VideoAdId;
inline constexpr auto& MaxRectangleBannerId = BuildSettings::RectangleAdId;

}  // namespace brisquel::GlobalSdkId
