#include "engine/io/folder_lock.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>

#include "engine/io/files.h"

namespace brisquel {
namespace {

constexpr char LockFileName[] = "brisquel.lock";

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : _file(OpenOwnFile(folder / LockFileName, O_RDWR)) {
    if (!_file || flock(_file.Get(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) return;
    throw std::runtime_error("the data folder " + folder.string() + " is in use by another copy");
}

}  // namespace brisquel
