#pragma once

namespace brisquel {

enum class HapticPulse { Selection, MediumImpact, HeavyImpact };

/// Short pulses that the player feels. A device that can't make them ignores them.
class HapticsSdk {
public:
    virtual ~HapticsSdk() = default;

    /// For devices whose generators answer sooner when they are kept ready. `Play` works either way.
    virtual void KeepReady(bool /*isReady*/) {}
    virtual void Play(HapticPulse pulse) = 0;
};

}  // namespace brisquel
