#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace brisquel {

/// The places on disk that the application may use.
class Folders {
public:
    /// Where saves live: the user's data folder, unless `SetData` named another.
    static const std::filesystem::path& Data();
    /// Creates the folder when it is missing, and any missing folder above it, each one for its owner alone.
    static void SetData(const std::filesystem::path& folder);

    /// A folder private to this process, removed when it ends.
    static const std::filesystem::path& Temporary();

    /// The read-only files shipped with the application: `../share/brisquel`, seen from the executable.
    static const std::filesystem::path& Package();
    /// The shipped file at a relative path. Finds nothing for a missing file, a leading `/` or a `..` step.
    static std::optional<std::filesystem::path> PackageFile(std::string_view path);
};

/// A new, empty folder that is removed, with all it holds, together with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace brisquel
