#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brisquel {

/// Every byte of a file; nothing when it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Gives a file new content, atomically: after a failure or a power cut it holds either the old bytes or the new.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace brisquel
