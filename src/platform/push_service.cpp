/*
 * Keeps the player's notification switch and turns the rows of the push table into scheduled
 * device notifications. SetSubscribe registers the channel under which SetLocalPush later
 * schedules, so it has to come first.
 */
#include "platform/push_service.h"

#include "data/db_model.h"
#include "framework/service.h"
#include "sdk/notification_sdk.h"
#include "sdk/sdks.h"
#include "services/player_service.h"

namespace brisquel {

// The channel is registered whether the switch goes on or off; only SetLocalPush looks at the
// switch.
void PushService::SetSubscribe(bool isOn) {
    Service::Player()->SetNoti(isOn);
    RegisterChannel(ChannelId, ChannelTitle, ChannelDesc);
}

// Cancels nothing itself: without DeleteLocalPush between two calls, every row is handed to the
// SDK again.
void PushService::SetLocalPush() {
    if (!Service::Player()->Noti()) return;
    for (const PushDTO& row : GD::M().Game.Push.Values()) AddSchedule(row.Title, row.Desc, 1, row.Time, ChannelId);
}

void PushService::DeleteLocalPush() {
    Sdks::I().notifications->CancelAllScheduled();
    Sdks::I().notifications->CancelAllDisplayed();
}

bool PushService::IsPushOnAppealed() const {
    return GD::M().Player.PlayerInfo.Value()->IsPushOnAppealed;
}

void PushService::SetIsPushOnAppealed(bool isAppealed) {
    GD::M().Player.PlayerInfo.SetAndSave(&PlayerInfoDTO::IsPushOnAppealed, isAppealed);
}

void PushService::RegisterChannel(std::string_view id, std::string_view title, std::string_view description) {
    Sdks::I().notifications->RegisterChannel(id, title, description);
}

void PushService::AddSchedule(std::string title, std::string message, int badgeCount, int seconds,
                              std::string_view channelId) {
    // Delays count from this call, so a row with Time 3600 is due an hour after it.
    const auto fireTime = WallClock::Now() + std::chrono::seconds(seconds);
    Sdks::I().notifications->Schedule({std::move(title), std::move(message), "icon_small", fireTime, badgeCount},
                                      channelId);
}

}  // namespace brisquel
