#pragma once

#include <string>
#include <string_view>

#include "engine/scene/template.h"
#include "framework/kd_singleton_component.h"
#include "screens/outgame/common/ui_effects.h"

namespace brisquel {

/// Makes the effects that play over the interface. They are its children, and wait for their owners to play them.
class ParticleCanvasManager : public KDSingletonComponent<ParticleCanvasManager> {
public:
    /// How long the screens let a coin flight run.
    static constexpr float HomingCoinPlayingTime = 1.8f;

    static constexpr char HomingCoinName[] = "UiHomingCoinParticleController";
    static constexpr char UpgradeName[] = "UpgradeParticle";
    static constexpr char TreasureBoxOpenName[] = "TreasureBoxOpenParticle";

    /// `canvas` lies on this object or above it.
    explicit ParticleCanvasManager(UiParticles& canvas);

    static std::string ConvertPath(std::string_view name);
    /// Where a particle has to be to appear on that element.
    Vec3 ConvertPosition(const UiRect& element) const;

    /// A template's bare system, which stays where it is made. Null when there is no such template.
    ParticleSystem* CreateParticle(std::string_view name, const UiRect& creationPoint);
    UiHomingParticleController& CreateUiHomingParticle(UiRect& creationPoint, UiRect& target);
    TrackingParticle& CreateUpgradeParticle(UiRect& creationPoint, UiRect& target);
    TrackingParticle& CreateTreasureBoxOpenParticle(UiRect& creationPoint, UiRect& target);

private:
    template <class Effect>
    Effect& CreateParticle(std::string_view name, const UiRect& creationPoint);
    Placement PlacementAt(const UiRect& element);
    TrackingParticle& CreateTracking(std::string_view name, const UiRect& creationPoint, UiRect& target);

    Ref<UiParticles> _canvas;
};

}  // namespace brisquel
