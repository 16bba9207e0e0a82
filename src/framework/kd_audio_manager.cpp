/*
 * Starts effects as one-shots on their own source, and music on three further sources through one
 * gate, `PlayMusic`. A clip held by the general source closes that gate for all three musics, so
 * stopping or fading out ends in `Clear`, which also drops the clip. The fades act on the general
 * source alone and share one tween, so a new fade replaces the one under way. The volume kept in a
 * `Music` is its target level, which the source itself departs from during a fade.
 */
#include "framework/kd_audio_manager.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "framework/hybrid_const.h"
#include "framework/resources_data.h"
#include "framework/service.h"
#include "services/player_service.h"

namespace brisquel {
namespace {

bool IsSoundOn() {
    // While there is no player service, the sound counts as off, so early calls do nothing.
    return Service::Player() && Service::Player()->Sound();
}

const AudioClip* LoadClip(std::string_view folder, std::string_view name) {
    return AudioClip::Find(fmt::format("{}/{}", folder, name));
}

}  // namespace

void KDAudioManager::Music::Play(std::string_view name, bool loops) const {
    source->SetClip(LoadClip(ResourcesData::BGM, name));
    // Set anew at each start, because a finished fade-out leaves the source at 0.
    source->SetVolume(volume);
    source->SetLoop(loops);
    source->Play();
}

void KDAudioManager::Music::Clear() const {
    source->Stop();
    source->SetClip(nullptr);
}

void KDAudioManager::Awake() {
    KDSingletonComponent::Awake();
    // The other methods dereference these sources without a check, so they must exist before the
    // first sound is asked for.
    for (Ref<AudioSource>* source : {&_seSource, &_general.source, &_outGame.source, &_inGame.source}) {
        *source = GetObject().Add<AudioSource>();
    }
}

void KDAudioManager::PlaySE(std::string_view name) {
    if (IsSoundOn()) _seSource->PlayOneShot(LoadClip(ResourcesData::SE, name));
}

void KDAudioManager::StopSE() {
    if (IsSoundOn()) _seSource->Stop();
}

void KDAudioManager::SetSEVolume(float volume) {
    _seSource->SetVolume(volume);
}

bool KDAudioManager::PlayBGM(std::string_view name, bool loops) {
    return PlayMusic(_general, name, loops);
}

void KDAudioManager::StopBGM() {
    if (IsSoundOn()) _general.Clear();
}

void KDAudioManager::FadeInBGM(std::string_view name, float seconds, bool loops) {
    // A clip that is still fading would make `PlayBGM` refuse the new one.
    if (_bgmFadeProcess.IsActive()) _general.source->SetClip(nullptr);
    PlayBGM(name, loops);
    // Must follow `PlayBGM`, which sets the full volume, and precede `FadeTo`, which starts from
    // the source's present volume.
    _general.source->SetVolume(0);
    FadeTo(_general.volume, seconds);
}

void KDAudioManager::CrossFadeBGM(std::string name, float fadeOutSeconds, float fadeInSeconds, bool loops) {
    // The callback runs after this call has returned, so it keeps its own copy of the name.
    FadeOutThen(fadeOutSeconds, [=, this] { FadeInBGM(name, fadeInSeconds, loops); });
}

bool KDAudioManager::PlayOutGameBGM(bool loops) {
    return PlayMusic(_outGame, HybridSeName::OutGameBgm, loops);
}

bool KDAudioManager::PlayInGameBGM(bool loops) {
    return PlayMusic(_inGame, HybridSeName::InGameBgm, loops);
}

void KDAudioManager::StopOutGameBGM() {
    if (IsSoundOn()) _outGame.Clear();
}

void KDAudioManager::PauseOutGameBgm() {
    if (IsSoundOn()) _outGame.source->Pause();
}

void KDAudioManager::ResumeOutGameBgm() {
    if (IsSoundOn()) _outGame.source->Play();
}

void KDAudioManager::StopInGameBGM() {
    if (IsSoundOn()) _inGame.Clear();
}

void KDAudioManager::ForceStopAll() {
    for (const Music* music : {&_general, &_outGame, &_inGame}) music->Clear();
}

void KDAudioManager::SetBgmVolume(float volume) {
    for (Music* music : {&_general, &_outGame, &_inGame}) {
        // Replaces the separate defaults 1, 0.7 and 0.6, and is what later starts and fade-ins aim
        // for.
        music->volume = volume;
        music->source->SetVolume(volume);
    }
}

bool KDAudioManager::PlayMusic(const Music& music, std::string_view name, bool loops) const {
    // The general source is left out of the playing test because its clip test covers it already.
    // The other two don't block each other.
    if (!IsSoundOn() || _general.source->GetClip() || (&music != &_general && music.source->IsPlaying())) return false;
    music.Play(name, loops);
    return true;
}

Tween KDAudioManager::FadeTo(float volume, float seconds) {
    AudioSource& source = *_general.source;
    // Two live tweens would both write the volume of the same source.
    _bgmFadeProcess.Kill();
    // Starting from the present volume avoids a jump: a fade-out that interrupts a fade-in at 0.4
    // runs from 0.4 to 0.
    return _bgmFadeProcess = Tweens::Number(source, source.Volume(), volume, seconds,
                                            [&source](float now) { source.SetVolume(now); });
}

void KDAudioManager::FadeOutThen(float seconds, std::function<void()> next) {
    FadeTo(0, seconds).OnComplete(*this, [this, next = std::move(next)] {
        // Comes before `next`, since a cross-fade's `PlayBGM` is refused while the old clip is
        // held.
        _general.Clear();
        next();
    });
}

KDAudioManager* GAM::I() {
    if (!KDAudioManager::I()) Instantiate(KDAudioManager::TemplatePath);
    // `I()` doesn't cache a null result, so this call searches the scenes again and can find the
    // new object.
    return KDAudioManager::I();
}

}  // namespace brisquel
