#include "engine/io/folders.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <SDL.h>
#include <sys/stat.h>

namespace brisquel {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder;

/// Each missing folder on the way is made for its owner alone, as the user's own data folder is: saves and keys live
/// there.
void CreatePrivateFolders(const fs::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        mkdir(made.c_str(), 0700);
    }
}

fs::path AdoptSdlPath(char* path) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
    return owned ? owned.get() : ".";
}

}  // namespace

const fs::path& Folders::Data() {
    if (dataFolder.empty()) dataFolder = AdoptSdlPath(SDL_GetPrefPath("", "brisquel"));
    return dataFolder;
}

void Folders::SetData(const fs::path& folder) {
    // A folder that can't be made is reported by whoever first needs it.
    CreatePrivateFolders(folder);
    dataFolder = folder;
}

const fs::path& Folders::Temporary() {
    static const ScratchFolder folder;
    return folder.Path();
}

const fs::path& Folders::Package() {
    static const fs::path folder = (AdoptSdlPath(SDL_GetBasePath()) / "../share/brisquel").lexically_normal();
    return folder;
}

std::optional<fs::path> Folders::PackageFile(std::string_view path) {
    const fs::path relative(path);
    const bool climbs = std::find(relative.begin(), relative.end(), "..") != relative.end();
    if (climbs || relative.has_root_path() || path.find('\0') != std::string_view::npos) return std::nullopt;

    fs::path file = Package() / relative;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    return file;
}

ScratchFolder::ScratchFolder() {
    std::error_code error;
    const fs::path system = fs::temp_directory_path(error);
    std::string name = (error ? fs::path("/tmp") : system) / "brisquel-XXXXXX";
    // On failure the path names no folder, so that writes into it fail rather than land elsewhere.
    _path = mkdtemp(name.data()) ? name : "/dev/null/brisquel";
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace brisquel
