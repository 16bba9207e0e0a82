/*
 * Fills and changes the player's one stored row, and settles which master environment the game
 * uses. The environment comes from the developer menu or from remote configuration, is reported to
 * analytics and the app platform, and ends up in the row, where its name also tells a new row from
 * a used one.
 */
#include "services/player_service.h"

#include "data/db_model.h"
#include "debug/debug_service.h"
#include "framework/constants.h"
#include "framework/kd_audio_manager.h"
#include "framework/kd_time_util.h"
#include "framework/service.h"
#include "platform/analytics_service.h"
#include "platform/firebase_service.h"

namespace brisquel {

void PlayerService::Init() {
    DTO* row = Table().Value();
    // "0" marks a row without defaults. The name written below replaces it, so later starts return
    // here and keep the player's progress.
    if (!row || row->MasterEnv != "0") return;

    row->SeVolume = 1;
    row->BgmVolume = 1;
    row->EnableSound = false;
    row->EnableVibe = false;
    row->IsFirstReview = true;
    row->IsTutorial = true;
    row->PlayerName = "Player";
    row->MasterEnv = GlobalMasterEnv::Prd;
    row->CurrentStageNum = 1;
    row->PlayerSkinId = 1;
    row->PlayerItemId = 1;
    row->IsShareMyData = true;
    row->IsLaunchFirst = true;
    Table().SaveAll();
}

std::string PlayerService::SetMasterEnv() {
    std::string env = ChosenOrRemoteMasterEnv();
    // Stored, this name would make the row look new, and the next start would wipe the player's progress.
    if (env == "0") env = GlobalMasterEnv::Prd;
    // Must come before the new name is stored, or the two would always match. The version is set
    // in memory only; the save on the next line writes it out.
    if (env != MasterEnv()) Row().GameVersion = 0;
    Table().SetAndSave(&DTO::MasterEnv, env);
    return env;
}

std::string PlayerService::GetABTestMasterEnv() {
    const std::string production = GlobalMasterEnv::Prd;
    std::string env = Service::Firebase()->GetRemoteConfigValue(GlobalMasterEnv::Key);
    ReportMasterEnv(env);
    // Any value but production or its control group is final, and the analytics SDK isn't asked.
    if (env != production && env != production + GlobalMasterEnv::Ctrl) return env;

    // Players whom the app platform leaves in production may still be in a test of the analytics SDK.
    env = Service::Analytics()->GetRemoteConfigValue(GlobalMasterEnv::Key, production);
    // The second dimension holds the SDK's answer; the first already holds the app platform's.
    Service::Analytics()->SetMasterEnvCustomDimension02(env);
    return env;
}

std::string PlayerService::ChosenOrRemoteMasterEnv() {
    std::optional<std::string> chosen = DebugService::ChosenMasterEnv();
    if (!chosen) return GetABTestMasterEnv();
    // Reported as the remote one would have been; the remote configuration is not read at all.
    ReportMasterEnv(*chosen);
    return *std::move(chosen);
}

void PlayerService::ReportMasterEnv(const std::string& env) {
    Service::Analytics()->SetMasterEnvCustomDimension01(env);
    Service::Firebase()->SetMasterProperty(env);
}

bool PlayerService::PayCoin(int num) {
    // A balance equal to the price is enough: 100 coins pay 100 and leave 0.
    if (Coin() < num) return false;
    Table().SetAndSave(&DTO::Coin, SaturatingSubtract(Coin(), num));
    return true;
}

void PlayerService::AddToPlayerItemParamCount(int count) {
    Row().PlayerItemParamCount = SaturatingAdd(Row().PlayerItemParamCount, count);
}

void PlayerService::SetSeVolume(float volume) {
    // Without an audio manager the volume is still stored.
    if (KDAudioManager* audio = KDAudioManager::I()) audio->SetSEVolume(volume);
    Table().SetAndSave(&DTO::SeVolume, volume);
}

void PlayerService::SetBgmVolume(float volume) {
    if (KDAudioManager* audio = KDAudioManager::I()) audio->SetBgmVolume(volume);
    Table().SetAndSave(&DTO::BgmVolume, volume);
}

void PlayerService::SaveGameStartTime() {
    Table().SetAndSave(&DTO::GameStartedAt, KDTimeUtil::GetNow());
}

// `Row()` dereferences this table's value directly, so the row must exist before any getter runs;
// `Init` returns early on null.
PlayerInfoDAO& PlayerService::Table() {
    return GD::M().Player.PlayerInfo;
}

}  // namespace brisquel
