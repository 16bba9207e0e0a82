#pragma once

#include <filesystem>

namespace brisquel::pack {

/// Writes the build's keys into the package.
void WriteKeyFile(const std::filesystem::path& package);

}  // namespace brisquel::pack
