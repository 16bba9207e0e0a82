/*
 * Starts the app-platform SDK, brings its remote configuration into force, and passes on ad events
 * and a user property. InitFirebaseSDK sets off a chain of callbacks: dependency check, default
 * value, fetch, activation. The last link sets _isLoadRemoteConfig, the flag RemoteConfigsReady
 * waits on.
 */
#include "platform/firebase_service.h"

#include <fmt/format.h>

#include "framework/constants.h"
#include "sdk/app_platform_sdk.h"
#include "sdk/sdks.h"

namespace brisquel {
namespace {

constexpr float RemoteConfigTimeoutSeconds = 10;

AppPlatformSdk& Sdk() {
    return *Sdks::I().appPlatform;
}

}  // namespace

void FirebaseService::InitFirebaseSDK() {
    Sdk().CheckDependencies(WhileAlive(*this, [this](bool areAvailable) {
        if (areAvailable) InitializeRemoteConfig();
    }));
}

Task FirebaseService::RemoteConfigsReady() {
    if (_isLoadRemoteConfig) co_return;
    // A failed check or fetch leaves the flag unset, so this timer is what ends the wait. The flag
    // then stays set, and later calls return at once although no fetched values are in force.
    After(RemoteConfigTimeoutSeconds, [this] { _isLoadRemoteConfig = true; });
    co_await WaitUntil([this] { return _isLoadRemoteConfig; });
}

std::string FirebaseService::GetRemoteConfigValue(std::string_view key) const {
    std::string value = Sdk().RemoteConfigValue(key);
    // An SDK that never started has not even been given the default.
    return value.empty() && key == GlobalMasterEnv::Key ? GlobalMasterEnv::Prd : value;
}

void FirebaseService::SendAdEvent(AdsType type) {
    Sdk().LogEvent(fmt::format("Ads_{}", EnumExt::Name(type)));
}

void FirebaseService::SetMasterProperty(std::string_view masterEnv) {
    Sdk().SetUserProperty("target_master", masterEnv);
}

void FirebaseService::InitializeRemoteConfig() {
    Sdk().SetRemoteConfigDefault(GlobalMasterEnv::Key, GlobalMasterEnv::Prd);
    FetchDataAsync();
}

void FirebaseService::FetchDataAsync() {
    Sdk().FetchRemoteConfig(WhileAlive(*this, [this](bool succeeded) {
        if (succeeded) Sdk().ActivateRemoteConfig(WhileAlive(*this, [this] { _isLoadRemoteConfig = true; }));
    }));
}

}  // namespace brisquel
