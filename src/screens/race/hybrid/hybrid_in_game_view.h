#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace brisquel {

class Button;
class HybridResultPanel;
class InGameCommonPanel;
class InGameTimePanel;
class StartRewardBtn;
class Text;

/// The screens of a hybrid race. All of them are hidden when the scene loads.
class HybridInGameView : public Component {
public:
    /// Shows the panel of the stage's type and, where boosts are on offer, the start panel.
    void Init();
    /// Starts the race without a boost.
    Button& StartBtn() const;
    const std::vector<Ref<StartRewardBtn>>& StartRewardBtns() const { return _startRewardBtns; }
    void HideStartPanel() { _startPanel->SetActive(false); }
    Task StartCountDown();

    /// Each ends when the player leaves the result screen, by which time the race has been paid.
    Task ShowClearPanel();
    Task ShowLosePanel();

    void HideHomeReturnBtn();
    void HideRankText();
    void RefreshCommonPanel(int coinCount, int stoneCount);
    void RefreshTimePanel(int remainTime);
    void RefreshRank(std::string rankStr);

private:
    friend struct HybridInGameBlueprint;

    void OpenResult(bool isClear, Button& nextButton);

    Ref<InGameCommonPanel> _commonPanel;
    Ref<InGameTimePanel> _timePanel;
    Ref<HybridResultPanel> _resultPanel;
    Ref<Object> _startPanel;
    Ref<Text> _countDownText;
    Ref<Button> _startBtn;
    std::vector<Ref<StartRewardBtn>> _startRewardBtns;
    bool _hasLeftResult = false;
};

}  // namespace brisquel
