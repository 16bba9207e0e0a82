#include "engine/io/folder_lock.h"

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/io/files.h"

namespace brisquel {
namespace {

namespace fs = std::filesystem;

constexpr char LockFileName[] = "brisquel.lock";

/// What stands at the lock's name, where it is not a file, or else the system's word for the error.
std::string WhyNotLockable(const fs::path& file, int error) {
    const std::string name = LockFileName;
    std::error_code unknown;
    switch (fs::symlink_status(file, unknown).type()) {
        case fs::file_type::directory: return name + " there is a folder";
        case fs::file_type::symlink: return name + " there is a link";
        case fs::file_type::fifo: return name + " there is a pipe";
        case fs::file_type::socket: return name + " there is a socket";
        case fs::file_type::block:
        case fs::file_type::character: return name + " there is a device";
        default: return name + ": " + std::generic_category().message(error);
    }
}

std::runtime_error CantLock(const fs::path& folder, const std::string& reason) {
    return std::runtime_error("the data folder " + folder.string() + " can't be locked: " + reason);
}

/// Where the lock can't even be made for want of room, nothing else can be stored either.
bool IsWritable(const fs::path& folder, int error) {
    if (error == ENOSPC || error == EDQUOT) return false;
    return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) : _file(OpenOwnFile(folder / LockFileName, O_RDWR)) {
    if (!_file) {
        const int error = errno;
        if (!IsWritable(folder, error)) return;
        throw CantLock(folder, WhyNotLockable(folder / LockFileName, error));
    }
    if (flock(_file.Get(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) throw CantLock(folder, std::generic_category().message(errno));
    throw std::runtime_error("the data folder " + folder.string() + " is in use by another copy");
}

}  // namespace brisquel
