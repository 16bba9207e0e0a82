#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brisquel {

namespace KDAppVersion {
/// The version name of this app, such as 1.4.2.
std::string GetAppVersion();
}  // namespace KDAppVersion

namespace KDAndroidPath {
/// The folder of the app's private files.
std::filesystem::path GetInternalFilePath();
}  // namespace KDAndroidPath

namespace KDUtil {
/// Major, minor and patch. A missing part is 0 and further parts are ignored; nothing when a part is no integer.
std::optional<std::array<int, 3>> ParseVer(std::string_view version);
/// Whether a text asks for a version at all, which takes two digits with something between them.
bool IsVersionRequirement(std::string_view target);
/// Whether the app is at least as new as the target. A target that asks for nothing, or can't be read, lets all pass.
bool IsUnlockTargetAppVer(std::string_view target, std::string_view appVersion);
}  // namespace KDUtil

}  // namespace brisquel
