/*
 * The play state is kept by comparing the unscaled clock with a reckoned end time, and each change
 * is passed on to the device if one is open.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio_device.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace brisquel {

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (AudioDevice::_open) AudioDevice::_open->ApplyVolume(*this);
}

void AudioSource::Play() {
    if (_state == State::Paused) return UnPause();
    // This runs even with no clip set, so whatever the source was sounding ends.
    Stop();
    if (!_clip) return;
    _state = State::Playing;
    // A loop's infinite end also survives the shift in `UnPause`.
    _endsAt = _loops ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + _clip->seconds;
    if (AudioDevice::_open) AudioDevice::_open->Play(*this, *_clip, _loops);
}

void AudioSource::PlayOneShot(const AudioClip* clip) {
    const std::pair shot(clip, Time::Frame());
    // Only the latest shot is remembered: A, B, A within one frame plays all three.
    if (!clip || std::exchange(_lastShot, shot) == shot) return;
    if (AudioDevice::_open) AudioDevice::_open->Play(*this, *clip, false);
}

void AudioSource::Stop() {
    _state = State::Stopped;
    // Lets the same clip sound again in the frame it was stopped in.
    _lastShot = {};
    if (AudioDevice::_open) AudioDevice::_open->Stop(*this);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    _state = State::Paused;
    _pausedAt = Time::UnscaledNow();
    if (AudioDevice::_open) AudioDevice::_open->SetPaused(*this, true);
}

void AudioSource::UnPause() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    // A clip due to end at 10, paused at 7 and resumed at 12, now ends at 15.
    _endsAt += Time::UnscaledNow() - _pausedAt;
    if (AudioDevice::_open) AudioDevice::_open->SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    return _state == State::Playing && Time::UnscaledNow() < _endsAt;
}

}  // namespace brisquel
