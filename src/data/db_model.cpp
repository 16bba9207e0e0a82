/*
 * Starts the game's data in two stages: first the key file, the database check and the player's
 * tables, then the version and game masters. The version master decides whether the game master is
 * downloaded or read from the database, and also supplies part of its address, so it has to be
 * loaded first. One flag for each stage records that it is done.
 */
#include "data/db_model.h"

#include "data/api/url.h"
#include "data/database/sqlite_helper.h"
#include "engine/core/task.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/tagged_file.h"
#include "framework/easy_save_utility.h"
#include "framework/service.h"
#include "platform/version_service.h"
#include "services/player_service.h"

namespace brisquel {

bool DBModel::Init() {
    if (_isInitialize) return true;
    // The key file has to be in place before the check below, which opens the database with the
    // key.
    CopyDataFile(Folders::Package() / EasySaveUtility::PackagedKeyFile);
    const SQLiteHelper::Soundness soundness = SQLiteHelper::CheckSoundness();
    _isDatabaseBusy = soundness == SQLiteHelper::Soundness::Busy;
    // The player's tables are touched only once the database is found sound. Any failure leaves
    // the flag false, so the next call tries everything again.
    _isInitialize = soundness == SQLiteHelper::Soundness::Sound && Player.Init() && Player.CacheFromDB();
    return _isInitialize;
}

void DBModel::Forget() {
    _isInitialize = false;
    _isCompleteLoadMasterData = false;
}

bool DBModel::Reset() {
    Forget();
    return Init();
}

Task DBModel::LoadMasterData(std::string env, std::function<void()> onFailed) {
    Task versionDownload = Version.Download(GetMasterDownloadUrl(env, MasterType::Version), onFailed);
    co_await versionDownload;
    Version.SaveAllCache();

    // The stored tables are read only when no update is due, and if that read fails, the download
    // takes its place.
    if (Service::Version()->ShouldUpdateGameMaster() || !Game.CacheFromDB()) {
        Task gameDownload = Game.Download(GetMasterDownloadUrl(env, MasterType::Game), onFailed);
        co_await gameDownload;
        StoreGameMaster();
    }
    _isCompleteLoadMasterData = true;
}

std::string DBModel::GetMasterDownloadUrl(std::string_view env, MasterType type) {
    // Every type but Game gets the version master's address, None included.
    if (type != MasterType::Game) return URL::CloudFrontUrl() + URL::VersionMasterPath(env);
    return URL::CloudFrontUrl() + URL::GameMasterPath(env, Service::Version()->GetReleasedMasterEntity().AppVersion);
}

void DBModel::CopyDataFile(const std::filesystem::path& packaged) {
    // A packaged file whose key tag is missing or empty ends here, before the existing copy is
    // replaced.
    if (TaggedFile(packaged, Links::Follow).GetString(EasySaveUtility::DBKeyTag).value_or("").empty()) return;
    if (const auto bytes = ReadFile(packaged)) std::ignore = ReplaceFile(EasySaveUtility::DataPath(), *bytes);
}

// If storing fails, this run plays on from memory, and the versions on record make the next one download again.
// A changed app version always leads here, so nothing else needs to record it.
void DBModel::StoreGameMaster() {
    // The version is recorded only after the tables are stored; the other way round, a failed save
    // would leave old tables that pass for current ones.
    const bool isStored = Game.SaveAllCache();
    Service::Player()->SetGameVersion(isStored ? Service::Version()->GetGameMasterVersion() : 0);
    if (isStored) Service::Version()->RefreshAppVersion();
}

}  // namespace brisquel
