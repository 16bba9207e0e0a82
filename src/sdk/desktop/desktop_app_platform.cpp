/*
 * Keeps remote values in three stages: defaults, fetched and active. Fetching alone changes no
 * answer; activation copies the fetched set over the active one.
 */
#include "sdk/desktop/desktop_app_platform.h"

#include "sdk/desktop/event_log.h"

namespace brisquel {
namespace {

constexpr std::string_view SdkName = "app";

}  // namespace

void DesktopAppPlatform::SetRemoteConfigDefault(std::string key, std::string value) {
    _defaults.insert_or_assign(std::move(key), std::move(value));
}

// The callback runs before this returns, so the caller must be ready for it.
void DesktopAppPlatform::FetchRemoteConfig(std::function<void(bool)> done) {
    _fetched = RemoteConfigFile::Read().app;
    done(true);
}

void DesktopAppPlatform::ActivateRemoteConfig(std::function<void()> done) {
    _active = _fetched;
    done();
}

std::string DesktopAppPlatform::RemoteConfigValue(std::string_view key) const {
    // Active values come first. A key that is active with an empty text still hides its default.
    for (const RemoteConfigFile::Values* values : {&_active, &_defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return "";
}

void DesktopAppPlatform::LogEvent(std::string_view name) {
    EventLog::Write(SdkName, name);
}

void DesktopAppPlatform::SetUserProperty(std::string_view name, std::string_view value) {
    EventLog::Write(SdkName, name, std::string(value));
}

}  // namespace brisquel
