#pragma once

#include "sdk/haptics_sdk.h"

namespace brisquel {

/// Rumbles every connected game controller.
class DesktopHaptics final : public HapticsSdk {
public:
    /// Unless `isLive`, it looks for none.
    explicit DesktopHaptics(bool isLive);
    DesktopHaptics(const DesktopHaptics&) = delete;
    ~DesktopHaptics() override;

    void Play(HapticPulse pulse) override;

private:
    bool _isOpen;
};

}  // namespace brisquel
