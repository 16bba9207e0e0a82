#pragma once

#include "sdk/sdks.h"

namespace brisquel {

/// The back-ends for a desktop. None talks to an outside service: they read and write files in the data folder.
struct DesktopSdks : Sdks {
    DesktopSdks();
};

}  // namespace brisquel
