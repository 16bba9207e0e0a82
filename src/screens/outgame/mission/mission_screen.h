#pragma once

#include "screens/outgame/shell/base_screen.h"

namespace brisquel {

class MissionDetailPanel;

/// The Mission tab.
class MissionScreenView final : public BaseScreenView {
public:
    void Init();
    void Refresh() override;

private:
    friend struct MissionTabBlueprint;

    Ref<MissionDetailPanel> _missionDetailPanel;
};

/// Draws new missions whenever it redraws on a new day.
class MissionScreenPresenter final : public BaseScreenPresenter {
public:
    void Init() override;
    void Refresh() override;

private:
    void OnPause(bool isPaused) override;

    /// Null until `Init`.
    Ref<MissionScreenView> _view;
};

}  // namespace brisquel
