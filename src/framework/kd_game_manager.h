#pragma once

#include "framework/kd_singleton_component.h"
#include "framework/service_set.h"

namespace brisquel {

/// Owns every service, runs the framework's two steps of start-up, and saves when the app goes to the background.
/// Placed in the "Loading" scene, it lives as long as the process.
class KDGameManager : public KDSingletonComponent<KDGameManager> {
public:
    KDGameManager() { IsDontDestroy = true; }

    /// Loads the player's tables and makes the early services. If the database can't be used, it calls
    /// `onDatabaseFailed` and never ends.
    Task InitSetting(std::function<void()> onDatabaseFailed);
    /// Waits for remote configuration, loads the master tables and makes the other services. If a download fails, it
    /// calls `failedCB` and never ends. Does nothing before `InitSetting`, nor a second time without a `Reboot`.
    Task LoadMasterDataAsync(std::function<void()> failedCB);
    /// Makes the next run of start-up load the master tables and renew the services.
    void Reboot();

    bool IsInitialized() const { return _isInitialized; }
    bool HasMasterCashe() const { return _hasMasterCashe; }
    float TimeScale() const { return _timeScale; }
    /// Reaches the engine once the master tables are loaded.
    void SetTimeScale(float scale);

    const ServiceSet& Services() const { return _services; }

private:
    void OnPause(bool isPaused) override;
    void CasheData();

    ServiceSet _services;
    float _timeScale = 1;
    bool _isSetting = false;
    bool _hasMasterCashe = false;
    bool _isInitialized = false;
};

using GM = KDGameManager;

}  // namespace brisquel
