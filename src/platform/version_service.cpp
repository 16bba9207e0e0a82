/*
 * Answers whether the app must be updated and whether the game master must be downloaded again, by
 * comparing the running version with the player's row and the version master.
 */
#include "platform/version_service.h"

#include "data/db_model.h"
#include "debug/debug_service.h"
#include "framework/kd_app_version.h"
#include "framework/linq_ext.h"

namespace brisquel {
namespace {

const VersionInfoDTO& VersionInfo() {
    return *GD::M().Version.VersionInfo.Value();
}

PlayerInfoDTO& PlayerInfo() {
    return *GD::M().Player.PlayerInfo.Value();
}

}  // namespace

bool VersionService::IsForceUpdateAppVersion() const {
    return !KDUtil::IsUnlockTargetAppVer(VersionInfo().MinVersionAndroid, KDAppVersion::GetAppVersion());
}

std::string VersionService::ForceUpdateLink() const {
    return VersionInfo().ForceUpdateLinkAndroid;
}

bool VersionService::IsAppVersionUp() const {
    return PlayerInfo().OldAppVersion != KDAppVersion::GetAppVersion();
}

// Once this has run, IsAppVersionUp is false, so ShouldUpdateGameMaster must be asked beforehand
// or it misses the version change. The early return keeps a review switch turned off within the
// same version from coming back on.
void VersionService::RefreshAppVersion() {
    if (!IsAppVersionUp()) return;
    PlayerInfo().OldAppVersion = KDAppVersion::GetAppVersion();
    PlayerInfo().EnableReview = true;
    GD::M().Player.PlayerInfo.SaveAll();
}

const ReleasedMasterDTO& VersionService::GetReleasedMasterEntity() const {
    const auto releases = GD::M().Version.ReleasedMaster.Values();
    const auto* own = LinqExt::FirstOrNull(releases, &ReleasedMasterDTO::AppVersion, KDAppVersion::GetAppVersion());
    // The fallback needs at least one row in the table.
    return own ? *own : releases.back();
}

bool VersionService::IsLocalGameMasterVersionOld() const {
    // Equal versions are not old: a stored 5 is outdated by 6, but not by 5 or 4.
    return PlayerInfo().GameVersion < GetGameMasterVersion();
}

bool VersionService::ShouldUpdateGameMaster() const {
    return IsAppVersionUp() || VersionInfo().EveryTimeUpdate == 1 || IsLocalGameMasterVersionOld() ||
           DebugService::ForcesMasterUpdate();
}

}  // namespace brisquel
