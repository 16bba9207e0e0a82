#pragma once

#include "sdk/app_platform_sdk.h"
#include "sdk/desktop/remote_config_file.h"

namespace brisquel {

/// Writes to the event log, and fetches its remote configuration from the file. Every callback comes at once.
class DesktopAppPlatform final : public AppPlatformSdk {
public:
    void CheckDependencies(std::function<void(bool)> done) override { done(true); }

    void SetRemoteConfigDefault(std::string key, std::string value) override;
    void FetchRemoteConfig(std::function<void(bool)> done) override;
    void ActivateRemoteConfig(std::function<void()> done) override;
    std::string RemoteConfigValue(std::string_view key) const override;

    void LogEvent(std::string_view name) override;
    void SendTestCrashReport() override { LogEvent("TestCrashReport"); }
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    RemoteConfigFile::Values _defaults;
    RemoteConfigFile::Values _fetched;
    RemoteConfigFile::Values _active;
};

}  // namespace brisquel
