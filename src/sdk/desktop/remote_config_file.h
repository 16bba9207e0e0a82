#pragma once

#include <functional>
#include <map>
#include <string>

namespace brisquel {

/// `remote-config.json` in the data folder, which stands in for the servers of both remote configurations:
/// `{"app": {"masterEnv": "testA"}, "analytics": {}, "variant": ""}`.
struct RemoteConfigFile {
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Whatever is absent or malformed stays empty.
    static RemoteConfigFile Read();

    Values app;
    Values analytics;
    std::string variant;
};

}  // namespace brisquel
