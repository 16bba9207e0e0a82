#pragma once

#include <memory>

#include "framework/kd_singleton_component.h"

namespace brisquel {

enum class VibrateType { None, Heavy, Medium, Selection };

/// Decides which of the device's pulses stands for each kind of vibration.
class IVibrate {
public:
    virtual ~IVibrate() = default;
    virtual void Initialize() {}
    virtual void PlayVibrate(VibrateType type) = 0;
    virtual void Release() {}
};

/// The light selection pulse for everything.
class AndroidVibrator final : public IVibrate {
public:
    void PlayVibrate(VibrateType type) override;
};

/// Impacts for the heavy and the medium kind.
class iOSVibrator final : public IVibrate {
public:
    void Initialize() override;
    void PlayVibrate(VibrateType type) override;
    void Release() override;
};

class EmptyVibrator final : public IVibrate {
public:
    void PlayVibrate(VibrateType) override {}
};

namespace VibratorFactory {
std::unique_ptr<IVibrate> GetVibrator();
}  // namespace VibratorFactory

/// Plays haptic pulses while the player's vibration switch is on.
class KDVibrateManager : public KDSingletonComponent<KDVibrateManager> {
public:
    void PlayVibrate(VibrateType type);
    /// Made when it is first needed.
    IVibrate& Vibrator();

private:
    void OnDestroy() override;

    std::unique_ptr<IVibrate> _vibrator;
};

}  // namespace brisquel
