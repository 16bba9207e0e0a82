#pragma once

namespace brisquel {

/// The popups that offer skins, treasure boxes and coins in the normal mode.
void RegisterRewardPopups();

}  // namespace brisquel
