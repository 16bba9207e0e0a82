#pragma once

#include <functional>

#include "engine/core/owner.h"
#include "platform/analytics_types.h"

namespace brisquel {

/// Plays a rewarded video of the hybrid mode, and tells analytics what it was for. Nothing happens unless it is
/// watched.
void WatchVideoFor(const Owner& caller, HybridRewardType occasion, std::function<void()> onWatched);

}  // namespace brisquel
