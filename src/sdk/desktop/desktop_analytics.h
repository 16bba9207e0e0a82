#pragma once

#include "sdk/analytics_sdk.h"
#include "sdk/desktop/remote_config_file.h"

namespace brisquel {

/// Writes to the event log, and takes its remote configuration from the file when it is initialised.
class DesktopAnalytics final : public AnalyticsSdk {
public:
    void Initialize() override { _config = RemoteConfigFile::Read(); }
    void SendDesignEvent(std::string_view name, std::optional<int> value) override;
    void SetCustomDimension(int number, std::string_view value) override;

    bool IsRemoteConfigReady() const override { return _config.has_value(); }
    std::optional<std::string> RemoteConfigValue(std::string_view key) const override;
    std::string VariantId() const override { return _config ? _config->variant : ""; }

private:
    std::optional<RemoteConfigFile> _config;
};

}  // namespace brisquel
