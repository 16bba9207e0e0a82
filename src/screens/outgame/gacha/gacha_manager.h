#pragma once

#include "engine/core/task.h"
#include "framework/kd_singleton_component.h"

namespace brisquel {

class GachaPanel;

/// The way to the card-pack opening. Draw the pack with `GachaService::PlayGacha` first.
class GachaManager : public KDSingletonComponent<GachaManager> {
public:
    explicit GachaManager(GachaPanel& panel);

    /// The opening runs by itself.
    void PlayGachaAnimation();
    /// Ends with the player's closing touch.
    Task WaitPlayGachaAnimation();

private:
    void Awake() override;

    Ref<GachaPanel> _gachaPanel;
};

}  // namespace brisquel
