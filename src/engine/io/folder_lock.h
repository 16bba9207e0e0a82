#pragma once

#include <filesystem>

#include "engine/io/file_handle.h"

namespace brisquel {

/// Keeps other processes that ask for the same lock off a folder for as long as this object lives. The lock is the
/// system's advisory lock on a file in the folder, which ends with the process however it ends, so a killed process
/// never leaves the folder locked.
class FolderLock {
public:
    /// Throws `std::runtime_error` when another process holds the folder. A folder that takes no lock file is not
    /// locked, and whoever first writes there finds out why.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    FileHandle _file;
};

}  // namespace brisquel
