#pragma once

#include <functional>

#include "engine/core/throttle.h"

namespace brisquel {

/// A button that spends coins, cards or stones, or starts a rewarded video, takes the first tap and drops those that
/// follow for this long, so that a quick second tap can't pay, or ask for a video, twice.
inline constexpr float SpendingTapSeconds = 0.5f;

/// `action` behind that rule.
inline std::function<void()> SpendingTap(std::function<void()> action) {
    return Throttled(SpendingTapSeconds, std::move(action));
}

}  // namespace brisquel
