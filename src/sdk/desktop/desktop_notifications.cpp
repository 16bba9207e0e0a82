/*
 * Holds scheduled notifications until `Poll` finds them due, then logs them and, when live, shows
 * each as a bubble through libnotify. A bubble owns its notification, so dropping it from
 * `_displayed` also closes it on the desktop. Timing depends wholly on how often `Poll` is called.
 */
#include "sdk/desktop/desktop_notifications.h"

#include <libnotify/notify.h>

#include "engine/io/folders.h"
#include "sdk/desktop/event_log.h"

namespace brisquel {
namespace {

constexpr std::string_view SdkName = "notifications";

}  // namespace

/// A notification on the desktop, for as long as this exists.
class DesktopNotifications::Bubble {
public:
    explicit Bubble(const LocalNotification& content) {
        const auto icon = Folders::PackageFile("sprites/" + content.smallIcon + ".svg");
        // The body is read as markup, so "a < b" has to go in as "a &lt; b". GLib allocates the
        // escaped copy, hence `g_free`.
        const std::unique_ptr<char, decltype(&g_free)> body(g_markup_escape_text(content.text.c_str(), -1), g_free);
        _handle.reset(notify_notification_new(content.title.c_str(), body.get(), icon ? icon->c_str() : nullptr));
        // False when the show call fails, as with no notification service running; the destructor
        // then has nothing to close.
        _isShown = notify_notification_show(_handle.get(), nullptr);
    }

    ~Bubble() {
        if (_isShown) notify_notification_close(_handle.get(), nullptr);
    }

private:
    std::unique_ptr<NotifyNotification, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
    bool _isShown = false;
};

DesktopNotifications::DesktopNotifications(bool isLive) : _isLive(isLive) {}

DesktopNotifications::~DesktopNotifications() {
    // The bubbles go first, since closing them needs libnotify still initialised; left to the
    // member's own destruction, they would close after `notify_uninit`.
    _displayed.clear();
    if (notify_is_initted()) notify_uninit();
}

void DesktopNotifications::RegisterChannel(std::string_view id, std::string_view name, std::string_view) {
    _appName = name;
    EventLog::Write(SdkName, "Channel", std::string(id));
}

void DesktopNotifications::Schedule(LocalNotification notification, std::string_view) {
    EventLog::Write(SdkName, "Schedule", notification.title);
    _scheduled.push_back(std::move(notification));
}

void DesktopNotifications::CancelAllScheduled() {
    // The exchange empties the schedule in any case, but an already empty one leaves no line in
    // the log.
    if (!std::exchange(_scheduled, {}).empty()) EventLog::Write(SdkName, "Cancel");
}

void DesktopNotifications::CancelAllDisplayed() {
    _displayed.clear();
}

void DesktopNotifications::Poll() {
    std::erase_if(_scheduled, [this](const LocalNotification& notification) {
        if (notification.fireTime > WallClock::Now()) return false;
        EventLog::Write(SdkName, "Show", notification.title);
        // `notify_init` returns at once when it has run before, so the app name has to be
        // registered before the first notification falls due.
        if (_isLive && notify_init(_appName.c_str())) _displayed.push_back(std::make_unique<Bubble>(notification));
        // Removed whether or not it could be shown, so nothing is tried twice.
        return true;
    });
}

}  // namespace brisquel
