#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brisquel {

/// Every byte of a regular file; nothing when it can't be read. Anything else by that name, a pipe or a device,
/// reads as missing: it could keep the reader waiting for ever, or without end.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// The last `count` bytes of a regular file, or all of a shorter one, without reading what comes before.
std::optional<std::string> ReadFileTail(const std::filesystem::path& path, std::size_t count);

/// Gives a file new content, atomically: after a failure or a power cut it holds either the old bytes or the new.
/// The bytes go first to a new file beside it, which only its owner may read or write.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Adds the bytes at the end of a regular file, made when missing for its owner alone. Never writes
/// through a link, nor into anything but a regular file. The file's new size, or nothing when that failed.
std::optional<std::uintmax_t> AppendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace brisquel
