#pragma once

#include <filesystem>

namespace brisquel::pack {

/// Writes the version and game archives of every environment below `cdn`. The folder `tables` holds a CSV file for
/// each table that has rows, and a folder of overlays for each environment that differs. Writes nothing unless all
/// of them are sound.
void WriteMasterArchives(const std::filesystem::path& tables, const std::filesystem::path& cdn);

}  // namespace brisquel::pack
