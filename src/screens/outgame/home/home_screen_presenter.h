#pragma once

#include "engine/core/task.h"
#include "screens/outgame/shell/base_screen.h"

namespace brisquel {

class AfterRaceSequence;
class HomeScreenView;
class LoadMatchingPanel;
class MatchingPanel;

/// The Home tab: the way into a hybrid race, back from one, and over to the normal mode.
class HomeScreenPresenter : public BaseScreenPresenter {
public:
    void Init() override;
    void Refresh() override;

private:
    friend struct HomeTabBlueprint;

    void Bind();
    void SetEvents();
    void StartAction();
    Task StartRace();
    void LeaveForNormalMode();

    Ref<HomeScreenView> _view;
    Ref<MatchingPanel> _matchingPanel;
    Ref<LoadMatchingPanel> _loadMatchingPanel;
    Ref<AfterRaceSequence> _afterRace;

    /// The next scene has been chosen, so further taps count for nothing.
    bool _isLeaving = false;
};

}  // namespace brisquel
