#pragma once

#include <filesystem>

#include "engine/io/file_handle.h"

namespace brisquel {

/// Keeps other processes that ask for the same lock off a folder for as long as this object lives. The lock is the
/// system's advisory lock on a file in the folder, which ends with the process however it ends, so a killed process
/// never leaves the folder locked.
class FolderLock {
public:
    /// Throws `std::runtime_error` when another process holds the folder, or when the folder can be written but not
    /// locked, as where something other than a file stands at the lock's name; the message says which. A folder that
    /// can't be written at all, or has no room for the lock, is not locked: nothing can be stored there, and whoever
    /// first tries finds out why.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    FileHandle _file;
};

}  // namespace brisquel
