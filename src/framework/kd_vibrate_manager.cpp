/*
 * Passes a request for vibration through the player's switch to a vibrator, which picks the pulse
 * for the haptics SDK. The vibrator is created and initialized on first use, then kept until the
 * manager is destroyed.
 */
#include "framework/kd_vibrate_manager.h"

#include "framework/service.h"
#include "sdk/haptics_sdk.h"
#include "sdk/sdks.h"
#include "services/player_service.h"

namespace brisquel {

void AndroidVibrator::PlayVibrate(VibrateType) {
    Sdks::I().haptics->Play(HapticPulse::Selection);
}

void iOSVibrator::Initialize() {
    Sdks::I().haptics->KeepReady(true);
}

void iOSVibrator::PlayVibrate(VibrateType type) {
    HapticsSdk& haptics = *Sdks::I().haptics;
    if (type == VibrateType::Heavy) return haptics.Play(HapticPulse::HeavyImpact);
    haptics.Play(type == VibrateType::Medium ? HapticPulse::MediumImpact : HapticPulse::Selection);
}

void iOSVibrator::Release() {
    Sdks::I().haptics->KeepReady(false);
}

std::unique_ptr<IVibrate> VibratorFactory::GetVibrator() {
    auto vibrator = std::make_unique<AndroidVibrator>();
    vibrator->Initialize();
    return vibrator;
}

void KDVibrateManager::PlayVibrate(VibrateType type) {
    // None has to stop here, since both vibrators that play pulses would answer it with the
    // selection pulse.
    if (type == VibrateType::None || !Service::Player()->Vibe()) return;
    Vibrator().PlayVibrate(type);
}

IVibrate& KDVibrateManager::Vibrator() {
    if (!_vibrator) _vibrator = VibratorFactory::GetVibrator();
    return *_vibrator;
}

void KDVibrateManager::OnDestroy() {
    // Does nothing if no vibration was ever requested; otherwise the member is emptied before the
    // release.
    if (_vibrator) std::exchange(_vibrator, nullptr)->Release();
}

}  // namespace brisquel
