#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace brisquel {

/// Plays one clip, once or in a loop, and any number of overlapping one-shots, all at one volume.
class AudioSource : public Component {
public:
    ~AudioSource() override { Stop(); }

    /// Null when it holds none.
    const AudioClip* GetClip() const { return _clip; }
    void SetClip(const AudioClip* clip) { _clip = clip; }
    void SetLoop(bool loops) { _loops = loops; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// Goes on where it was paused, or else starts the clip from its beginning.
    void Play();
    /// Null plays nothing, nor does the same clip again within a frame, which would only be twice as loud.
    void PlayOneShot(const AudioClip* clip);
    /// Ends the one-shots too.
    void Stop();
    void Pause();
    void UnPause();
    /// Of the clip; one-shots don't count.
    bool IsPlaying() const;

private:
    enum class State { Stopped, Playing, Paused };

    const AudioClip* _clip = nullptr;
    float _volume = 1;
    bool _loops = false;
    State _state = State::Stopped;
    // Reckoned on the engine's clock, not asked of the device, so that the game plays the same without one.
    double _endsAt = 0;
    double _pausedAt = 0;
    std::pair<const AudioClip*, std::int64_t> _lastShot;
};

}  // namespace brisquel
