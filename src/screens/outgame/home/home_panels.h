#pragma once

#include <vector>

#include "engine/core/subject.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/spending_tap.h"
#include "screens/outgame/common/card_display.h"

namespace brisquel {

class Button;
class Graphic;
class Image;
class Text;
class UiGroup;

/// The stage's name, the garden's progress with what it will unlock, and the player's shields.
class HomeUpperPanel : public Component {
public:
    void Init();
    void Refresh();

private:
    friend struct HomeTabBlueprint;

    void ShowNextUnlock(int gardenLevel);
    void SetCardBgEffectSeq();

    /// With the player-level system, `_stageDesc` stands in for all of this.
    Ref<Object> _normalPanel;
    Ref<Text> _stageDesc;
    Ref<Text> _nameText;
    Ref<Graphic> _progressBar;
    Ref<Object> _cardHeaderObj;
    Ref<Image> _charaThumb;
    Ref<Object> _treasureHeaderObj;
    Ref<Object> _cardBgEffectTrn;
    std::vector<Ref<Object>> _shieldIconList;

    Tween _cardBgEffectSeq;
};

/// Raises the speed level, for coins or else for a video.
class SpeedPanel : public Component {
public:
    void Refresh();

private:
    friend struct HomeTabBlueprint;

    void Buy(int cost);
    void WatchVideo();

    Ref<Button> _speedUpBtn;
    Ref<Text> _levelText;
    Ref<Text> _costText;
    Ref<Object> _coinIcon;
    Ref<Object> _rewardIcon;

    Subscription _upgradeEvent;
    /// Outlives the handlers, which each redraw replaces: a purchase redraws at once.
    Throttle _tapGate{SpendingTapSeconds};
};

/// The chosen character and item, as cards that lead to the Upgrade tab.
class CharaItemBtnPanel : public Component {
public:
    void Init();
    void Refresh();

private:
    friend struct HomeTabBlueprint;

    void SetEvents();

    Ref<Button> _charaBtn;
    Ref<Button> _itemBtn;
    CardDisplay _charaCard;
    CardDisplay _itemCard;
};

/// A plain cover that takes the matching overlay's place.
class LoadMatchingPanel : public Component {
public:
    Task ShowAnimation();

private:
    friend struct HomeTabBlueprint;

    Ref<UiGroup> _canvasGroup;
};

}  // namespace brisquel
