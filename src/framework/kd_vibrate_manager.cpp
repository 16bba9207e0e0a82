#include "framework/kd_vibrate_manager.h"

#include "framework/service.h"
#include "sdk/haptics_sdk.h"
#include "sdk/sdks.h"
#include "services/player_service.h"

namespace brisquel {

void AndroidVibrator::PlayVibrate(VibrateType) {
    Sdks::I().haptics->Play(HapticPulse::Selection);
}

void iOSVibrator::PlayVibrate(VibrateType type) {
    HapticsSdk& haptics = *Sdks::I().haptics;
    if (type == VibrateType::Heavy) return haptics.Play(HapticPulse::HeavyImpact);
    haptics.Play(type == VibrateType::Medium ? HapticPulse::MediumImpact : HapticPulse::Selection);
}

std::unique_ptr<IVibrate> VibratorFactory::GetVibrator() {
    return std::make_unique<AndroidVibrator>();
}

void KDVibrateManager::PlayVibrate(VibrateType type) {
    if (type == VibrateType::None || !Service::Player()->Vibe()) return;
    if (!_vibrator) _vibrator = VibratorFactory::GetVibrator();
    _vibrator->PlayVibrate(type);
}

}  // namespace brisquel
