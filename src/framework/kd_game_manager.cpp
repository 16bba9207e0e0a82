/*
 * Brings the game up in two ordered steps and saves the player's state on pause. `InitSetting`
 * opens the gate for `LoadMasterDataAsync`, which ends in `CasheData`; only then do pauses save
 * and time scales reach the engine. `Reboot` clears the later flags so that the second step can
 * run again.
 */
#include "framework/kd_game_manager.h"

#include "data/db_model.h"
#include "debug/debug_service.h"
#include "engine/core/time.h"
#include "engine/host/frame_pacer.h"
#include "framework/constants.h"
#include "framework/kd_util.h"
#include "platform/analytics_service.h"
#include "platform/firebase_service.h"
#include "platform/push_service.h"
#include "services/chara_service.h"
#include "services/hybrid_player_service.h"
#include "services/item_service.h"
#include "services/non_consumable_purchase_service.h"
#include "services/player_service.h"

namespace brisquel {

Task KDGameManager::InitSetting(std::function<void()> onDatabaseFailed) {
    FramePacer::SetTargetRate(GlobalParameter::Fps);
    if (!GD::M().Init()) {
        KDUtil::SafeCall(onDatabaseFailed);
        // Parks the task, so that whoever awaits it never goes on without a database.
        co_await WaitUntil([] { return false; });
    }
    _services.CreateEarly();
    _isSetting = true;
}

Task KDGameManager::LoadMasterDataAsync(std::function<void()> failedCB) {
    if (!_isSetting || _isInitialized) co_return;
    co_await Service::Analytics()->RemoteConfigsReady();
    co_await Service::Firebase()->RemoteConfigsReady();
    Task load = GD::M().LoadMasterData(Service::Player()->SetMasterEnv(), std::move(failedCB));
    co_await load;
    // A failed download never gets this far, so the forced update stays requested for the next
    // try.
    if (DebugService::ForcesMasterUpdate()) DebugService::SetIsForceUpdateMaster(false);
    CasheData();
}

void KDGameManager::Reboot() {
    _isInitialized = false;
    _hasMasterCashe = false;
    _isSetting = true;
}

void KDGameManager::SetTimeScale(float scale) {
    // Kept even before the master tables are loaded; `CasheData` applies it then.
    _timeScale = scale;
    if (_hasMasterCashe) Time::SetScale(scale);
}

void KDGameManager::CasheData() {
    if (_hasMasterCashe) return;
    _services.CreateRest();
    Service::Chara()->CreatePlayerChara(CharaService::StarterId);
    Service::Item()->CreatePlayerItem(ItemService::StarterId);
    Service::NonConsumablePurchase()->ApplySpecialOffer();

    _hasMasterCashe = true;
    Time::SetScale(_timeScale);
    // From here on `OnPause` acts, and `LoadMasterDataAsync` returns at once.
    _isInitialized = true;
}

void KDGameManager::OnPause(bool isPaused) {
    if (!_isInitialized) return;
    // Runs on pausing and on resuming, so notifications are renewed rather than doubled, and are
    // gone once the player is back.
    Service::Push()->DeleteLocalPush();
    if (!GD::M().IsCompleteReady() || !isPaused) return;

    Service::Push()->SetLocalPush();
    // Lives until the function returns, and so spans all the saves below.
    const SaveBatch batch;
    Service::HybridPlayer()->SetApplicationPauseAt();
    GD::M().Player.PlayerInfo.SaveAll();
    GD::M().Player.PlayerAnalytics.SaveAll();
    GD::M().Player.PlayerSkin.SaveAll();
}

}  // namespace brisquel
