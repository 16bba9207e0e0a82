/*
 * Reads and writes the developer menu's settings. The ad switch, the forced update and the
 * environment lie in the preferences, the manual clock offset in the save data. Enabling the menu
 * or storing a manual time passes the resulting offset to `KDTimeUtil` at once.
 */
#include "debug/debug_service.h"

#include "engine/io/tagged_file.h"
#include "framework/constants.h"
#include "framework/easy_save_utility.h"
#include "framework/kd_time_util.h"

namespace brisquel {
namespace {

bool IsSet(std::string_view key) {
    // A number that was never stored does not equal 1, so the switch reads as off.
    return TaggedFile::Preferences().GetInt(key) == 1;
}

void Store(std::string_view key, bool isOn) {
    TaggedFile::Preferences().Set(key, std::int64_t{isOn});
}

}  // namespace

void DebugService::SetMenuEnabled(bool isEnabled) {
    _isMenuEnabled = isEnabled;
    ApplyManualDateTime();
}

bool DebugService::IsDebugRemoveAdMode() {
    return IsSet(IsDebugRemoveAdModeKey);
}

void DebugService::SetIsDebugRemoveAdMode(bool isOn) {
    Store(IsDebugRemoveAdModeKey, isOn);
}

bool DebugService::IsForceUpdateMaster() {
    return IsSet(IsForceUpdateMasterKey);
}

void DebugService::SetIsForceUpdateMaster(bool isOn) {
    Store(IsForceUpdateMasterKey, isOn);
}

std::string DebugService::MasterEnv() {
    return TaggedFile::Preferences().GetString(MasterEnvKey).value_or(GlobalMasterEnv::Dev);
}

void DebugService::SetMasterEnv(std::string env) {
    TaggedFile::Preferences().Set(MasterEnvKey, std::move(env));
}

bool DebugService::IsManualDateTime() {
    return EasySaveUtility::Get(IsManualDateTimeKey, false);
}

std::int64_t DebugService::GetManualDiffTime() {
    return TaggedFile::SaveData().GetInt(ManualDiffTimeKey).value_or(0);
}

void DebugService::SetManualDateTime(bool isManual, std::int64_t diffTime) {
    TaggedFile file = TaggedFile::SaveData();
    file.Set(IsManualDateTimeKey, isManual);
    file.Set(ManualDiffTimeKey, diffTime);
    // Comes after both writes, because it reads the values back through the getters.
    ApplyManualDateTime();
}

std::optional<std::string> DebugService::ChosenMasterEnv() {
    // Unlike `MasterEnv`, this has no default: the result is empty until an environment has been
    // chosen.
    return _isMenuEnabled ? TaggedFile::Preferences().GetString(MasterEnvKey) : std::nullopt;
}

void DebugService::ApplyManualDateTime() {
    // A stored offset of 3600 is applied only with both the menu and the manual clock on;
    // otherwise 0 is.
    KDTimeUtil::SetDiffTimeFromServer(_isMenuEnabled && IsManualDateTime() ? GetManualDiffTime() : 0);
}

}  // namespace brisquel
