#pragma once

#include "content/kit/ui_controls.h"
#include "framework/popup/base_popup.h"

namespace brisquel {

/// What the templates of all popups share.
struct PopupBlueprint {
    /// Any may be null.
    struct Parts {
        Ref<Text> title;
        Ref<Text> description;
        Ref<Button> yesBtn;
        Ref<Button> noBtn;
        Ref<Button> closeBtn;
    };

    /// Gives a popup's root its dimmed ground and its animator. Returns the screen-sized node that pops in and out,
    /// under which the rest goes.
    static Object& AddWindow(Object& root);
    static void Wire(BasePopup& popup, const Parts& parts);
};

}  // namespace brisquel
