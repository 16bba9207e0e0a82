#pragma once

#include <string>

#include "engine/scene/component.h"

namespace brisquel {

class Button;
class Text;

/// Base of what is shown during a hybrid race.
class BaseInGamePanel : public Component {
public:
    virtual void Init();
    void HideHomeReturnBtn();

private:
    friend struct HybridInGameBlueprint;

    /// Leaves the race without a result, and skips its stage.
    void ReturnHome();

    Ref<Button> _homeReturnBtn;
    bool _isLeaving = false;
};

/// For a race without a time limit: its coins and stones so far, and in a Live race the player's place.
class InGameCommonPanel : public BaseInGamePanel {
public:
    void Init() override;
    void ActiveRankText();
    void HideRankText();
    void Refresh(int coinCount, int stoneCount);
    void RefreshRankText(std::string rank);

private:
    friend struct HybridInGameBlueprint;

    Ref<Text> _coinText;
    Ref<Text> _stoneText;
    Ref<Object> _stoneGroup;
    Ref<Text> _rankText;
};

/// For a race against the clock.
class InGameTimePanel : public BaseInGamePanel {
public:
    /// Minutes and seconds, as in "01:15".
    static std::string GetTimeStr(int time);

    void Init() override;
    void Refresh(int time);
    void SetTimerRed();

private:
    friend struct HybridInGameBlueprint;

    Ref<Text> _timeText;
};

}  // namespace brisquel
