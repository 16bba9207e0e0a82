#pragma once

#include "data/master/stage.h"
#include "data/master/stage_order.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace brisquel {

class InGameView;

/// The rows that were chosen for one race.
struct InGameModel {
    StageOrderDTO Order;
    StageDTO Stage;
};

/// Runs one race of the normal mode, from the load of "InGame" to the next load of it. With the A/B flag
/// `IsAutoNextStage` it leaves out the result panels, and mostly the home overlay too.
class InGamePresenter : public Component {
private:
    friend struct InGameBlueprint;

    void Awake() override;
    void Init();
    void Bind();
    void BindProgress();

    /// Of the auto-next variant.
    void ChooseAutoStart();
    void ShowHomePanel();
    /// The settings button comes back only when no overlay could have been kept.
    void StartWithoutHome(bool withSettings);

    void OnResult(const std::string& message);
    void ClearAction();
    void GameOverAction();
    Task ClearAsync();
    Task GameOverAsync();
    Task AutoNextCoroutine();

    Ref<InGameView> _view;
    InGameModel _model;
    bool _hasResult = false;
};

}  // namespace brisquel
