#include "engine/io/files.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/file_handle.h"

namespace brisquel {
namespace {

/// Files of the data folder hold keys and saves, so nobody else on the machine may read them.
constexpr mode_t OwnerOnly = 0600;

/// A regular file opened for reading, and its size. Non-blocking, so that opening a pipe does not wait for a writer.
std::optional<std::pair<FileHandle, off_t>> OpenRegular(const std::filesystem::path& path, Links links) {
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    FileHandle file(open(path.c_str(), flags));
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return std::pair(std::move(file), status.st_size);
}

/// The bytes from that offset to the end.
std::optional<std::string> ReadFrom(const FileHandle& file, off_t offset, std::size_t expected) {
    std::string bytes;
    bytes.reserve(expected);
    char block[16384];
    for (;;) {
        const ssize_t count = pread(file.Get(), block, sizeof block, offset);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) return bytes;
        bytes.append(block, static_cast<std::size_t>(count));
        offset += count;
    }
}

bool WriteAll(const FileHandle& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

/// Made afresh, so that whatever was planted under the name, a link above all, is never followed. One left behind
/// by a crash is removed first: unlinking takes away the name and never touches what a link points at.
FileHandle CreateExclusively(const std::filesystem::path& path) {
    constexpr int Flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    FileHandle file(open(path.c_str(), Flags, OwnerOnly));
    if (file || errno != EEXIST || unlink(path.c_str()) != 0) return file;
    return FileHandle(open(path.c_str(), Flags, OwnerOnly));
}

bool WriteThrough(const FileHandle& file, std::string_view bytes) {
    return WriteAll(file, bytes) && fsync(file.Get()) == 0;
}

}  // namespace

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        FileHandle dropped(std::exchange(_descriptor, std::exchange(other._descriptor, -1)));
    }
    return *this;
}

FileHandle::~FileHandle() {
    if (_descriptor >= 0) close(_descriptor);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, Links links) {
    const auto opened = OpenRegular(path, links);
    if (!opened) return std::nullopt;
    return ReadFrom(opened->first, 0, static_cast<std::size_t>(opened->second));
}

std::optional<std::string> ReadFileTail(const std::filesystem::path& path, std::size_t count, Links links) {
    const auto opened = OpenRegular(path, links);
    if (!opened) return std::nullopt;
    const auto size = static_cast<std::size_t>(opened->second);
    const std::size_t start = size > count ? size - count : 0;
    return ReadFrom(opened->first, static_cast<off_t>(start), size - start);
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path beside = path.native() + ".new";
    const FileHandle file = CreateExclusively(beside);
    if (!file) return false;
    if (WriteThrough(file, bytes) && std::rename(beside.c_str(), path.c_str()) == 0) return true;
    unlink(beside.c_str());
    return false;
}

FileHandle OpenOwnFile(const std::filesystem::path& path, int flags) {
    // Non-blocking, so that a pipe by that name opens at once, to be refused, rather than waiting for the other end.
    FileHandle file(open(path.c_str(), flags | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, OwnerOnly));
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0) return FileHandle();
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : ENXIO;
        return FileHandle();
    }
    // By the descriptor, which is this very file, whatever has since been put under its name. Someone else's file
    // keeps its mode: this one may write it, but no more.
    if ((status.st_mode & 07777) != OwnerOnly) fchmod(file.Get(), OwnerOnly);
    return file;
}

std::optional<std::uintmax_t> AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
    const FileHandle file = OpenOwnFile(path, O_WRONLY | O_APPEND);
    struct stat status {};
    if (!file || !WriteAll(file, bytes) || fstat(file.Get(), &status) != 0) return std::nullopt;
    return static_cast<std::uintmax_t>(status.st_size);
}

}  // namespace brisquel
