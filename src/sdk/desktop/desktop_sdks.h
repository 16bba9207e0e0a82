#pragma once

#include "sdk/sdks.h"

namespace brisquel {

class DesktopAds;

/// The back-ends for a desktop. None talks to an outside service: they read and write files in the data folder.
struct DesktopSdks : Sdks {
    /// Only a live one reaches out to the desktop: to open an address, show a notification or rumble a controller.
    explicit DesktopSdks(bool isLive = false);

    DesktopAds& HouseAds() const;
};

}  // namespace brisquel
