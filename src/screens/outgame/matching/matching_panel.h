#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "services/hybrid_stage_types.h"

namespace brisquel {

class Image;
class MatchingNamePanel;
class MatchingTargetPanel;
class Text;
class UiGroup;

/// The matchmaking show before a hybrid race. It only presents the opponents that the stage already has, and stays
/// until the scene changes.
class MatchingPanel : public Component {
public:
    /// Opens the room, with the player in it.
    void Init();
    /// Ends when the room is complete.
    Task MatchingAnimation();

private:
    friend struct MatchingBlueprint;

    Task FadeIn();
    void SetRaceNameRoulette();
    void SetLoadingAnim();
    MatchingNamePanel& MakeNamePanel(Object& anchor);
    MatchingNamePanel& AdmitOpponent(int index);
    static void AnimNamePanel(Object& card);
    void AnimRaceNameText();

    /// Fills the room in the way of that kind of race.
    Task Reveal(HybridStageType type);
    Task NormalAnimation();
    Task LiveAnimation() { return NormalAnimation(); }
    Task BossAnimation();
    Task TimeAttackAnimation();
    Task BonusAnimation() { return TimeAttackAnimation(); }

    void SetRaceNameText(HybridStageType type);
    void SetPeopleCount(int present, int total);
    void SetCompleteMatchInfo(int peopleCount);

    Ref<UiGroup> _panelCanvasGroup;
    Ref<Image> _leagueIcon;
    Ref<Text> _raceNameText;
    Ref<Text> _matchingText;
    Ref<Object> _loadingIcon;
    Ref<Text> _peopleCountText;
    /// Lies over the usual background on a bonus stage.
    Ref<Object> _bonusBg;
    Ref<MatchingTargetPanel> _targetPanel;
    Ref<Object> _playerNamePanelTrn;
    /// Opponents beyond these are counted, but get no card.
    std::vector<Ref<Object>> _enemyNamePanelTrnList;

    int _raceNameIndex = 0;
    Routine _loadingStream;
    Routine _raceNameRouletteStream;
};

}  // namespace brisquel
