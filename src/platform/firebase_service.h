#pragma once

#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "platform/analytics_types.h"

namespace brisquel {

/// The game's side of the app-platform SDK, whose remote configuration has the first say in the master environment.
class FirebaseService : public Owner {
public:
    /// Starts fetching the remote configuration, if the SDK can run on this device.
    void InitFirebaseSDK();
    /// Waits until the fetched values are in force, ten seconds at most.
    Task RemoteConfigsReady();
    std::string GetRemoteConfigValue(std::string_view key) const;

    void SendAdEvent(AdsType type);
    void SetMasterProperty(std::string_view masterEnv);

private:
    void InitializeRemoteConfig();
    void FetchDataAsync();

    bool _isLoadRemoteConfig = false;
};

}  // namespace brisquel
