#pragma once

#include <vector>

#include "engine/core/subject.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace brisquel {

class Button;
class Graphic;
class ResultRoulette;
class RewardCell;
class UiGroup;
enum class ResultRewardType;

/// The result screen of a hybrid race: the player's character, the race's totals and, after a win, a roulette that
/// multiplies them for a video. Its owner binds the three next buttons.
class HybridResultPanel : public Component {
public:
    /// Whether a win is shown without the roulette, and left by `SimpleNextBtn`.
    static bool IsSimple();

    void Init(bool isClear);
    /// The buttons take taps only once these have ended.
    Task ClearAnimation();
    Task LoseAnimation();
    /// Pays the race, unless that has been done.
    void GrantOnce();

    Button& NextBtn() const;
    Button& BonusBtn() const;
    Button& LoseNextBtn() const;
    Button& SimpleNextBtn() const;

    /// The player leaves after the roulette has paid.
    Subject<> NextAction;

private:
    friend struct HybridResultBlueprint;

    /// A button that waits out of view, and the place that it slides to.
    struct SlidingButton {
        Ref<Button> button;
        Ref<Object> dest;

        Tween SlideIn() const;
    };

    void MakeRewardCell();
    void AddRewardCell(ResultRewardType type);
    void OnBonus();
    void GrantRouletteReward(float rate);

    Task Reveal();
    void CreateChara();
    /// Null when the chosen character has no model.
    Object* CreateResultChara() const;
    Task FadeStartGroup();
    Task AnimRewardPanel();
    Task CountRewards();
    Task AnimClearBottomParts();
    Task AnimLoseBottomParts();

    SlidingButton _next;
    SlidingButton _bonus;
    /// Also the way on after the roulette.
    SlidingButton _loseNext;
    SlidingButton _simpleNext;
    Ref<Object> _victoryImgObj;
    Ref<Object> _loseImgObj;
    Ref<Graphic> _bg;
    Ref<UiGroup> _upperGroup;
    Ref<UiGroup> _rewardPanelGroup;
    Ref<ResultRoulette> _roulette;
    /// The parent of the cells.
    Ref<Object> _rewardPanel;
    Ref<Object> _resultCharaRoot;

    std::vector<Ref<RewardCell>> _rewardCells;
    bool _isClear = false;
    bool _isGranted = false;
};

}  // namespace brisquel
