#pragma once

#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace brisquel {

struct AudioClip;
class AudioSource;

/// The loudspeaker, open for as long as this exists. Without one, or on a machine with no sound device, the sources
/// behave just the same and nothing is heard.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Silences everything while the app is in the background.
    void SetSuspended(bool isSuspended);

private:
    friend class AudioSource;

    struct Voice {
        const AudioSource* source = nullptr;
        bool isPaused = false;
    };

    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    void Play(const AudioSource& source, const AudioClip& clip, bool loops);
    void Stop(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool isPaused);
    void ApplyVolume(const AudioSource& source);
    void ApplyPauses();
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    std::vector<int> ChannelsOf(const AudioSource& source) const;

    /// Null while nothing can be heard.
    static inline AudioDevice* _open = nullptr;
    std::vector<Voice> _voices;
    std::map<const AudioClip*, Chunk> _chunks;
    bool _isSuspended = false;
};

}  // namespace brisquel
