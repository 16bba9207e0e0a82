#pragma once

#include "engine/scene/component.h"

namespace brisquel {

class UiGroup;

/// The banner that greets the player at the stone-garden finale. Hidden until then.
class VictoryPanel : public Component {
public:
    void Show();

private:
    friend struct GoalPanelsBlueprint;

    Ref<UiGroup> _canvasGroup;
    Ref<Object> _completeText;
};

}  // namespace brisquel
