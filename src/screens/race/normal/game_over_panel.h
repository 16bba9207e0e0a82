#pragma once

#include "engine/core/subject.h"
#include "engine/scene/component.h"

namespace brisquel {

class Button;
class Text;
struct StageOrderDTO;

/// Follows a lost race. It pays once: the stage's coins, a multiple of them for a video, or the coins and the stage
/// itself for a video.
class GameOverPanel : public Component {
public:
    void Init(const StageOrderDTO& order);

    /// Signals once, when the player has chosen.
    Subject<> NextAction;

private:
    friend struct ResultPanelsBlueprint;

    enum class Way { Retry, Skip };

    void Settle(int coins, Way way);

    Ref<Button> _nextBtn;
    Ref<Button> _addCoinBtn;
    Ref<Button> _skipLevelBtn;
    Ref<Text> _multText;
    Ref<Text> _multCoinText;

    int _coinCount = 0;
    bool _isSettled = false;
};

}  // namespace brisquel
