#pragma once

#include <filesystem>
#include <string_view>

namespace brisquel {

/// A sound of the package. Clips are loaded on first use and kept for the rest of the process.
struct AudioClip {
    /// The clip in "sounds/<path>.wav"; null when there is none, or it can't be read.
    static const AudioClip* Find(std::string_view path);

    std::filesystem::path file;
    double seconds = 0;
};

}  // namespace brisquel
