#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"

namespace brisquel {

/// How one run of the game is set up.
struct AppSettings {
    /// Empty for the user's data folder.
    std::filesystem::path dataDir;
    /// Empty for the address that the build chose.
    std::string cdnUrl;
    /// Of the window. Left out, it suits the desktop, or is the reference size when there is no display.
    std::optional<Pixels> size;
    bool hasDebugMenu = false;
    /// Otherwise the game runs without a display and without sound, and draws into memory when asked to.
    bool isInteractive = false;
    /// Of the one random source. Left out, each run takes a fresh one from the system, so that no two players, nor
    /// two launches, are dealt the same missions, packs and rivals; scripted play and benchmarks fix it.
    std::optional<std::uint64_t> seed;
};

}  // namespace brisquel
