#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "framework/kd_singleton_component.h"

namespace brisquel {

/// Plays effects by their name in the folder "SE", and longer sounds from "BGM" on three sources: the general one
/// (footsteps and other loops), and the hybrid mode's two musics. While the player's sound switch is off, nothing
/// starts or stops unless its name says "Force". It brings its own sources.
class KDAudioManager : public KDSingletonComponent<KDAudioManager> {
public:
    static constexpr char TemplatePath[] = "Prefabs/KD/KDAudioManager";

    /// Effects overlap, and each plays once.
    void PlaySE(std::string_view name);
    void StopSE();
    void SetSEVolume(float volume);

    /// Refused while the general source holds any clip, so it may be called every frame.
    bool PlayBGM(std::string_view name, bool loops = true);
    void StopBGM();
    void ForceStopBGM() { _general.Clear(); }
    void PauseBGM() { _general.source->Pause(); }
    void UnPauseBGM() { _general.source->UnPause(); }
    bool IsBGMPlaying() const { return _general.source->IsPlaying(); }
    void FadeInBGM(std::string_view name, float seconds, bool loops = true);
    void FadeOutBGM(float seconds) {
        FadeOutThen(seconds, [] {});
    }
    void CrossFadeBGM(std::string name, float fadeOutSeconds, float fadeInSeconds, bool loops = true);

    /// Both are refused while already playing, and while the general source holds a clip.
    bool PlayOutGameBGM(bool loops = true);
    bool PlayInGameBGM(bool loops = true);
    void StopOutGameBGM();
    void ForceStopOutGameBgm() { _outGame.Clear(); }
    void PauseOutGameBgm();
    void ResumeOutGameBgm();
    void StopInGameBGM();
    /// All three sources.
    void ForceStopAll();
    /// Gives all three sources the one volume.
    void SetBgmVolume(float volume);

    float SeVolume() const { return _seSource->Volume(); }
    float BgmVolume() const { return _general.volume; }
    float OutGameBgmVolume() const { return _outGame.volume; }
    float InGameBgmVolume() const { return _inGame.volume; }

    const AudioSource& SESource() const { return *_seSource; }
    const AudioSource& BgmSource() const { return *_general.source; }
    const AudioSource& OutGameBgmSource() const { return *_outGame.source; }
    const AudioSource& InGameBgmSource() const { return *_inGame.source; }

private:
    struct Music {
        float volume;
        Ref<AudioSource> source;

        void Play(std::string_view name, bool loops) const;
        void Clear() const;
    };

    void Awake() override;
    bool PlayMusic(const Music& music, std::string_view name, bool loops) const;
    Tween FadeTo(float volume, float seconds);
    void FadeOutThen(float seconds, std::function<void()> next);

    Ref<AudioSource> _seSource;
    Music _general{.volume = 1};
    Music _outGame{.volume = 0.7f};
    Music _inGame{.volume = 0.6f};
    Tween _bgmFadeProcess;
};

namespace GAM {
/// The audio manager, which is made first if the loaded scenes hold none.
KDAudioManager* I();
}  // namespace GAM

}  // namespace brisquel
