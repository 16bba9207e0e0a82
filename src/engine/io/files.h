#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/file_handle.h"

namespace brisquel {

/// Whether a read goes through a link at the file's own name. The data folder's files are read as they are written,
/// never through one, so that a link planted there can't have the game read another file and then write it back.
enum class Links { Follow, Refuse };

/// Every byte of a regular file; nothing when it can't be read. Anything else by that name, a pipe or a device,
/// reads as missing: it could keep the reader waiting for ever, or without end.
std::optional<std::string> ReadFile(const std::filesystem::path& path, Links links = Links::Follow);
/// The last `count` bytes of a regular file, or all of a shorter one, without reading what comes before.
std::optional<std::string> ReadFileTail(const std::filesystem::path& path, std::size_t count,
                                        Links links = Links::Follow);

/// Gives a file new content, atomically: after a failure or a power cut it holds either the old bytes or the new.
/// The bytes go first to a new file beside it, which only its owner may read or write.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Opens one of the game's own files with those flags of `open` (`O_RDWR` or `O_WRONLY`, perhaps `O_APPEND`), and
/// makes it when missing. Only a regular file opens: never through a link, and without waiting on a pipe. The file
/// is its owner's alone from then on, even where an earlier build left it for others to read. An empty handle when
/// that failed, and then `errno` says why.
FileHandle OpenOwnFile(const std::filesystem::path& path, int flags);

/// Adds the bytes at the end of one of the game's own files, opened as `OpenOwnFile` does. The file's new size, or
/// nothing when that failed.
std::optional<std::uintmax_t> AppendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace brisquel
