#include "engine/io/folder_lock.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>

namespace brisquel {
namespace {

constexpr char LockFileName[] = "brisquel.lock";

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    : _file(open((folder / LockFileName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600)) {
    if (!_file || flock(_file.Get(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) return;
    throw std::runtime_error("the data folder " + folder.string() + " is in use by another copy");
}

}  // namespace brisquel
