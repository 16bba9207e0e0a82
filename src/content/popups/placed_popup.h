#pragma once

#include "content/kit/ui_controls.h"
#include "screens/outgame/common/popup_animation.h"

namespace brisquel {

/// The frame of a popup that lives in the popup layer for good. Its root starts inactive.
struct PlacedPopup {
    Object& root;
    Object& panel;
    Text& title;
    PopupAnimation& animation;
};

PlacedPopup AddPlacedPopup(Object& layer, std::string name, std::string title, float height);

}  // namespace brisquel
