#pragma once

#include "data/master/stage_order.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace brisquel {

class ClearPanel;
class GameOverPanel;
class Graphic;
class HomePanel;
class Text;

/// The display steps of a normal race. Each task lasts until the player is done with what it shows.
class InGameView : public Component {
public:
    void Init();
    HomePanel& GetHomePanel() const { return *_homePanel; }
    void HideHomePanel();

    void ShowStageProgress();
    void ChangeProgressGage(int fieldLevel);

    Task ShowClearPanel(StageOrderDTO order);
    Task ShowGameOverPanel(StageOrderDTO order);

    // The offers end at once when they are not due. No flow has a place for the last two.
    Task ShowNormalSkinPopup();
    Task ShowItemPopup();
    Task ShowSelectBoxPopup();

    /// Uses up a review request that is due. There is no store here to ask.
    void ShowReviewPopup();

private:
    friend struct InGameBlueprint;

    template <class Panel>
    Task ShowPanel(Ref<Panel> panel, StageOrderDTO order);

    Ref<HomePanel> _homePanel;
    Ref<ClearPanel> _clearPanel;
    Ref<GameOverPanel> _gameOverPanel;
    Ref<Object> _stageProgressObj;
    Ref<Graphic> _stageProgressGage;
    Ref<Text> _stageProgressText;

    Tween _gageTween;
};

}  // namespace brisquel
