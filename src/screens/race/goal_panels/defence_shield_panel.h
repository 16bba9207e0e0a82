#pragma once

#include "engine/scene/component.h"

namespace brisquel {

class UiGroup;

/// The notice that the rival's shield has blocked the attack on its garden. Hidden until then.
class DefenceShieldPanel : public Component {
public:
    void Show();

private:
    friend struct GoalPanelsBlueprint;

    Ref<UiGroup> _canvasGroup;
};

}  // namespace brisquel
