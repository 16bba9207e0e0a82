#pragma once

#include <memory>
#include <vector>

#include "sdk/notification_sdk.h"

namespace brisquel {

/// Keeps the schedule in memory and shows what is due through the desktop's notification service, if there is one.
/// Nothing is shown once the process has ended.
class DesktopNotifications final : public NotificationSdk {
public:
    /// Unless `isLive`, a due notification is only written to the event log.
    explicit DesktopNotifications(bool isLive);
    ~DesktopNotifications() override;

    void RegisterChannel(std::string_view id, std::string_view name, std::string_view description) override;
    void Schedule(LocalNotification notification, std::string_view channelId) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    void Poll() override;

private:
    class Bubble;

    bool _isLive;
    std::string _appName;
    std::vector<LocalNotification> _scheduled;
    std::vector<std::unique_ptr<Bubble>> _displayed;
};

}  // namespace brisquel
