/*
 * Sounds are looked up by name and measured once; only the file's path and its length are kept,
 * not the samples.
 */
#include "engine/audio/audio_clip.h"

#include <map>
#include <optional>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/io/folders.h"

namespace brisquel {
namespace {

std::optional<AudioClip> Load(std::string_view path) {
    const auto file = Folders::PackageFile(fmt::format("sounds/{}.wav", path));
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!file || !SDL_LoadWAV(file->c_str(), &format, &samples, &bytes)) return std::nullopt;
    SDL_FreeWAV(samples);
    // For 16-bit stereo at 44100 Hz, 176400 bytes make 88200 samples, 44100 per channel, so one
    // second.
    return AudioClip{*file, bytes * 8.0 / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq};
}

}  // namespace

const AudioClip* AudioClip::Find(std::string_view path) {
    static std::map<std::string, std::optional<AudioClip>, std::less<>> clips;
    auto found = clips.find(path);
    // A failed load is stored as well, so a missing file isn't looked for again. Map entries don't
    // move, which keeps the returned pointers valid as more clips are added.
    if (found == clips.end()) found = clips.emplace(path, Load(path)).first;
    return found->second ? &*found->second : nullptr;
}

}  // namespace brisquel
