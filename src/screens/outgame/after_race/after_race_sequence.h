#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "screens/outgame/shell/home_messages.h"

namespace brisquel {

class HomeScreenView;
class LevelUpPanel;
class NewCharaPanel;
class NewFeaturePanel;

/// Shows, one after the other, what a race has brought: the move up the ranking, a new league, a card pack, a player
/// level, new cards and a new tab. Each step passes at once when it has nothing to show.
class AfterRaceSequence : public Component {
public:
    /// Begins with the home's header, footer and blocks out of sight, and brings them back after the ranking.
    Task Play();

private:
    friend struct AfterRaceBlueprint;

    Task ShowRankMove();
    Task OpenPack();
    Task ShowLevelUp();
    Task ShowNewChara();
    Task ShowNewItem();
    Task ShowNewCard();
    Task ShowNewFeature();

    Ref<HomeScreenView> _view;
    Ref<LevelUpPanel> _levelUpPanel;
    Ref<NewCharaPanel> _newCharaPanel;
    Ref<NewFeaturePanel> _newFeaturePanel;

    bool _isCardDismissed = false;
};

}  // namespace brisquel
