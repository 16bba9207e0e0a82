#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brisquel {

/// The app platform: a remote configuration, events and user properties. Callbacks come on the main thread, at once or
/// in a later frame.
class AppPlatformSdk {
public:
    virtual ~AppPlatformSdk() = default;

    virtual void CheckDependencies(std::function<void(bool areAvailable)> done) = 0;

    virtual void SetRemoteConfigDefault(std::string key, std::string value) = 0;
    /// Always asks the server. What it brings counts only once it has been activated.
    virtual void FetchRemoteConfig(std::function<void(bool succeeded)> done) = 0;
    virtual void ActivateRemoteConfig(std::function<void()> done) = 0;
    /// The activated value, else the default, else the empty text.
    virtual std::string RemoteConfigValue(std::string_view key) const = 0;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void SendTestCrashReport() = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace brisquel
