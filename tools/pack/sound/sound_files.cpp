/*
 * Renders every score to WAV bytes and writes them into the package, stopping with an exception at
 * the first file that fails.
 */
#include "pack/sound/sound_files.h"

#include <stdexcept>

#include "engine/io/files.h"
#include "pack/sound/scores.h"

namespace brisquel::pack {

void WriteSoundFiles(const std::filesystem::path& package) {
    for (const auto& [name, score] : AllScores()) {
        const std::filesystem::path path = package / "sounds" / (name + ".wav");
        // A resource path can contain directories, which must exist before the write.
        std::filesystem::create_directories(path.parent_path());
        if (!ReplaceFile(path, EncodeWav(Synthesise(score))))
            throw std::runtime_error(path.native() + ": error: can't be written");
    }
}

}  // namespace brisquel::pack
