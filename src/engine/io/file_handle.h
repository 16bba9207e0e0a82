#pragma once

#include <utility>

namespace brisquel {

/// Owns an open file descriptor of the system, and closes it. A negative one holds nothing.
class FileHandle {
public:
    explicit FileHandle(int descriptor = -1) : _descriptor(descriptor) {}
    FileHandle(FileHandle&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle();

    explicit operator bool() const { return _descriptor >= 0; }
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace brisquel
