/*
 * Supplies the app version and data folder, and decides whether a version requirement is met. A
 * target is first checked for being a requirement at all, then both versions are parsed into three
 * numbers and compared.
 */
#include "framework/kd_app_version.h"

#include "build_settings.h"
#include "engine/io/folders.h"
#include "framework/kd_text_util.h"
#include "framework/numbers.h"

namespace brisquel {

std::string KDAppVersion::GetAppVersion() {
    return BuildSettings::AppVersion;
}

std::filesystem::path KDAndroidPath::GetInternalFilePath() {
    return Folders::Data();
}

std::optional<std::array<int, 3>> KDUtil::ParseVer(std::string_view version) {
    const std::vector<std::string> parts = Split(version, '.');
    std::array<int, 3> numbers{};
    // Absent parts stay zero and those past the third are ignored: "1.2" gives 1, 2, 0.
    for (std::size_t index = 0; index < numbers.size() && index < parts.size(); ++index) {
        const std::optional<int> number = ParseInt(parts[index]);
        if (!number) return std::nullopt;
        numbers[index] = *number;
    }
    return numbers;
}

bool KDUtil::IsVersionRequirement(std::string_view target) {
    constexpr std::string_view Digits = "0123456789";
    return target.find_last_of(Digits) - target.find_first_of(Digits) >= 2;
}

bool KDUtil::IsUnlockTargetAppVer(std::string_view target, std::string_view appVersion) {
    if (!IsVersionRequirement(target)) return true;
    const auto required = ParseVer(target);
    const auto installed = ParseVer(appVersion);
    // Numbers compare from the left, so 1.10.0 passes a requirement of 1.9.5. A version that can't
    // be parsed on either side counts as met.
    return !required || !installed || *installed >= *required;
}

}  // namespace brisquel
