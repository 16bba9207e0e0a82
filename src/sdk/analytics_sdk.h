#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisquel {

/// Game analytics: design events, and a remote configuration that runs A/B tests.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual void SendDesignEvent(std::string_view name, std::optional<int> value) = 0;
    /// Labels the events that follow. `number` is 1 or 2.
    virtual void SetCustomDimension(int number, std::string_view value) = 0;

    virtual bool IsRemoteConfigReady() const = 0;
    virtual std::optional<std::string> RemoteConfigValue(std::string_view key) const = 0;
    /// Empty outside a test.
    virtual std::string VariantId() const = 0;
};

}  // namespace brisquel
