/*
 * Sources are played on the channels of SDL_mixer, with one voice record per channel saying which
 * source it serves. A source can hold several channels at once, so stopping, pausing and volume
 * changes go through all channels recorded for it. A record outlasts its sound until the source is
 * stopped or the channel is used again.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_source.h"

namespace brisquel {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int VoiceCount = 32;
/// Just long enough that a stopped sound doesn't click.
constexpr int StopFadeMs = 30;

int MixerVolume(const AudioSource& source) {
    // Half volume gives 64 of 128; fractions are cut off.
    return static_cast<int>(source.Volume() * MIX_MAX_VOLUME);
}

}  // namespace

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 1, BufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Sized by what the mixer granted, so that a channel number is also an index here.
    _voices.resize(Mix_AllocateChannels(VoiceCount));
    _open = this;
}

AudioDevice::~AudioDevice() {
    if (_open != this) return;
    _open = nullptr;
    // The chunks must be freed while the mixer is still open; left to the member's own
    // destruction, they would go after it had closed.
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetSuspended(bool isSuspended) {
    _isSuspended = isSuspended;
    ApplyPauses();
}

void AudioDevice::Play(const AudioSource& source, const AudioClip& clip, bool loops) {
    Mix_Chunk* chunk = ChunkOf(clip);
    const int channel = Mix_GroupAvailable(-1);
    // With every channel busy the sound is dropped rather than cutting off another.
    if (!chunk || channel < 0) return;
    _voices[channel] = {&source};
    // Set before playing, or the sound would start at the volume of the channel's last user.
    Mix_Volume(channel, MixerVolume(source));
    Mix_PlayChannel(channel, chunk, loops ? -1 : 0);
    if (_isSuspended) Mix_Pause(channel);
}

void AudioDevice::Stop(const AudioSource& source) {
    for (const int channel : ChannelsOf(source)) {
        // A paused channel wouldn't get through its fade, so it is halted outright, as is one that
        // has nothing to fade.
        if (Mix_Paused(channel) || Mix_FadeOutChannel(channel, StopFadeMs) == 0) Mix_HaltChannel(channel);
        // Forgetting the source at once leaves no pointer to it when it is being destroyed, even
        // while the fade still sounds.
        _voices[channel] = {};
    }
}

void AudioDevice::SetPaused(const AudioSource& source, bool isPaused) {
    for (const int channel : ChannelsOf(source)) _voices[channel].isPaused = isPaused;
    ApplyPauses();
}

void AudioDevice::ApplyVolume(const AudioSource& source) {
    for (const int channel : ChannelsOf(source)) Mix_Volume(channel, MixerVolume(source));
}

void AudioDevice::ApplyPauses() {
    for (int channel = 0; channel < std::ssize(_voices); ++channel) {
        // The two reasons to pause are kept apart, so a source paused by itself stays paused when
        // the app comes back.
        const bool isPaused = _isSuspended || _voices[channel].isPaused;
        if (isPaused != (Mix_Paused(channel) != 0)) (isPaused ? Mix_Pause : Mix_Resume)(channel);
    }
}

Mix_Chunk* AudioDevice::ChunkOf(const AudioClip& clip) {
    // A file that fails to load is kept as a null chunk and isn't tried again.
    if (!_chunks.contains(&clip)) _chunks.emplace(&clip, Chunk(Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk));
    return _chunks.at(&clip).get();
}

std::vector<int> AudioDevice::ChannelsOf(const AudioSource& source) const {
    std::vector<int> channels;
    for (int channel = 0; channel < std::ssize(_voices); ++channel) {
        if (_voices[channel].source == &source) channels.push_back(channel);
    }
    return channels;
}

}  // namespace brisquel
