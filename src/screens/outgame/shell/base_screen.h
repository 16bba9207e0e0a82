#pragma once

#include "engine/ui/ui_rect.h"

namespace brisquel {

/// Base of the four tabs of the hybrid home. Its object is the tab's panel, which the shell shows and hides.
class BaseScreenPresenter : public Component {
public:
    /// Once a scene, while the panel is still hidden.
    virtual void Init() {}
    /// Each time the tab is chosen, just before its panel is shown.
    virtual void Refresh() {}
};

/// Base of the tabs' views, each on its presenter's object.
class BaseScreenView : public UiElement {
public:
    virtual void Refresh() {}

protected:
    /// Shows the panel far off screen for two frames, in which it wakes and lays itself out, and then hides it.
    void LayOutUnseen();
};

}  // namespace brisquel
