#pragma once

#include <string>
#include <string_view>

#include "engine/core/wall_clock.h"

namespace brisquel {

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    WallClock::TimePoint fireTime;
    int badgeCount = 0;
};

/// Notifications that the device shows by itself at a later time.
class NotificationSdk {
public:
    virtual ~NotificationSdk() = default;

    /// A channel of high importance.
    virtual void RegisterChannel(std::string_view id, std::string_view name, std::string_view description) = 0;
    virtual void Schedule(LocalNotification notification, std::string_view channelId) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    /// For a back-end that has to show them itself: called about once a second while the app is in the background.
    virtual void Poll() {}
};

}  // namespace brisquel
