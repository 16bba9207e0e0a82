#include "sdk/desktop/time_zone_files.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "engine/io/files.h"

namespace brisquel::TimeZoneFiles {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ZoneFolder = "zoneinfo/";

std::string AfterZoneFolder(const std::string& path) {
    const std::size_t folder = path.rfind(ZoneFolder);
    return folder == std::string::npos ? path : path.substr(folder + ZoneFolder.size());
}

std::string FirstLineOf(const fs::path& file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

/// An id with an area, such as Europe/Berlin, is what a system is set to, where a bare name such as CET could match
/// as well.
bool IsBetterName(const std::string& id, const std::optional<std::string>& best) {
    if (!best) return true;
    const bool hasArea = id.find('/') != std::string::npos;
    const bool bestHasArea = best->find('/') != std::string::npos;
    return hasArea != bestHasArea ? hasArea : id < *best;
}

/// Links, and the copies under `posix` and `right`, are other names for the same zones, and so are the ids that
/// the system keeps as copies or hard links of one file. A link is taken only where it is preferred. Zone files are a
/// few kilobytes, and only those of the same size are read.
std::string ZoneWithTheBytesOf(const fs::path& copy, const fs::path& zones,
                               std::span<const std::string_view> preferred) {
    std::error_code error;
    const auto size = fs::file_size(copy, error);
    const std::optional<std::string> bytes = error ? std::nullopt : ReadFile(copy);
    if (!bytes) return "";

    std::optional<std::string> best;
    std::optional<std::string> bestPreferred;
    fs::recursive_directory_iterator entry(zones, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        std::error_code unreadable;
        const std::string id = entry->path().lexically_relative(zones).string();
        if (id == "posix" || id == "right") entry.disable_recursion_pending();
        const bool isPreferred = std::ranges::find(preferred, id) != preferred.end();
        std::optional<std::string>& kept = isPreferred ? bestPreferred : best;
        if (!entry->is_regular_file(unreadable) || (!isPreferred && entry->is_symlink(unreadable))) continue;
        if (entry->file_size(unreadable) != size || !IsBetterName(id, kept)) continue;
        if (ReadFile(entry->path()) == bytes) kept = id;
    }
    return bestPreferred.value_or(best.value_or(""));
}

}  // namespace

std::string IdOf(std::string name) {
    if (name.starts_with(':')) name.erase(0, 1);
    std::error_code notALink;
    if (name.starts_with('/') && name.find(ZoneFolder) == std::string::npos) name = fs::read_symlink(name, notALink);
    return AfterZoneFolder(name);
}

std::string SystemId(const fs::path& root, std::span<const std::string_view> preferred) {
    const fs::path localtime = root / "etc/localtime";
    std::error_code notALink;
    std::string id = AfterZoneFolder(fs::read_symlink(localtime, notALink).string());
    if (id.empty()) id = FirstLineOf(root / "etc/timezone");
    if (id.empty()) id = ZoneWithTheBytesOf(localtime, root / "usr/share/zoneinfo", preferred);
    return id;
}

}  // namespace brisquel::TimeZoneFiles
