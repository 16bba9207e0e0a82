/*
 * Writes events to the log and answers configuration queries from the copy that Initialize has
 * read.
 */
#include "sdk/desktop/desktop_analytics.h"

#include <fmt/format.h>

#include "sdk/desktop/event_log.h"

namespace brisquel {
namespace {

constexpr std::string_view SdkName = "analytics";

}  // namespace

void DesktopAnalytics::SendDesignEvent(std::string_view name, std::optional<int> value) {
    EventLog::Write(SdkName, name, value ? std::optional(fmt::to_string(*value)) : std::nullopt);
}

void DesktopAnalytics::SetCustomDimension(int number, std::string_view value) {
    // Pads the number to two digits: 1 becomes CustomDimension01.
    EventLog::Write(SdkName, fmt::format("CustomDimension{:02}", number), std::string(value));
}

std::optional<std::string> DesktopAnalytics::RemoteConfigValue(std::string_view key) const {
    // Before Initialize, a lookup gives the same answer as a key the configuration lacks.
    if (!_config) return std::nullopt;
    const auto found = _config->analytics.find(key);
    return found == _config->analytics.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace brisquel
