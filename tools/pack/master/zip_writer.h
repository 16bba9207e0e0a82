#pragma once

#include <filesystem>
#include <string>

namespace brisquel::pack {

/// Replaces the file by a zip archive of one entry, making its folder as needed.
void WriteZip(const std::filesystem::path& path, const std::string& entryName, const std::string& content);

}  // namespace brisquel::pack
