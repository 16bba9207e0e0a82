#pragma once

namespace brisquel {

/// The two banners and the video that the desktop's ad back-end shows.
void RegisterHouseAds();

}  // namespace brisquel
