/*
 * Maps race events to sounds and vibrations through three helpers, for one-shot sounds, loops and
 * haptics. Each helper looks its manager up at the call and does nothing when there is none, so
 * these functions can be called in a scene without audio or haptics.
 */
#include "course/race_feedback.h"

#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/kd_vibrate_manager.h"

namespace brisquel {
namespace {

void Sound(std::string_view name) {
    if (KDAudioManager* audio = KDAudioManager::I()) audio->PlaySE(name);
}

void Loop(std::string_view name, bool isPlaying) {
    KDAudioManager* audio = KDAudioManager::I();
    if (!audio) return;
    if (isPlaying) {
        audio->PlayBGM(name, true);
    } else {
        // StopBGM takes no name, so ending either loop silences whichever one is playing. When
        // going from one to the other, stop the old before starting the new.
        audio->StopBGM();
    }
}

void Vibrate(VibrateType type) {
    if (KDVibrateManager* haptics = KDVibrateManager::I()) haptics->PlayVibrate(type);
}

}  // namespace

void RaceFeedback::SetWalking(bool isWalking) {
    Loop("walk", isWalking);
}

void RaceFeedback::SetGrinding(bool isGrinding) {
    Loop(HybridSeName::GardenAttack, isGrinding);
}

void RaceFeedback::SnowSpent() {
    Sound("hyu");
    Vibrate(VibrateType::Selection);
}

void RaceFeedback::SnowPicked() {
    Vibrate(VibrateType::Selection);
}

void RaceFeedback::BonusCoin() {
    Sound(HybridSeName::BonusCoin);
    Thump();
}

void RaceFeedback::Hit() {
    // Cuts off the effects still sounding, so that the hit is heard by itself.
    if (KDAudioManager* audio = KDAudioManager::I()) audio->StopSE();
    Sound("hit");
}

void RaceFeedback::Thump() {
    Vibrate(VibrateType::Medium);
}

void RaceFeedback::Victory() {
    Sound(HybridSeName::Victory);
}

}  // namespace brisquel
