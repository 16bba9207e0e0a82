#pragma once

#include <string>
#include <string_view>

namespace brisquel {

/// The reminders of the table `push`. They are scheduled when the app goes to the background and cancelled when it
/// returns, so a player who keeps playing never gets one.
class PushService {
public:
    static constexpr std::string_view ChannelId = "glimmer";
    static constexpr std::string_view ChannelTitle = "Brisquel";
    static constexpr std::string_view ChannelDesc = "Brisquel";

    void SetSubscribe(bool isOn);
    /// Does nothing while the player's notification switch is off.
    void SetLocalPush();
    void DeleteLocalPush();

    bool IsPushOnAppealed() const;
    void SetIsPushOnAppealed(bool isAppealed);

    static void RegisterChannel(std::string_view id, std::string_view title, std::string_view description);
    static void AddSchedule(std::string title, std::string message, int badgeCount, int seconds,
                            std::string_view channelId);
};

}  // namespace brisquel
