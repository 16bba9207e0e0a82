#pragma once

#include <filesystem>

namespace brisquel::pack {

/// Synthesises every sound into the package, as `sounds/<resource path>.wav`.
void WriteSoundFiles(const std::filesystem::path& package);

}  // namespace brisquel::pack
