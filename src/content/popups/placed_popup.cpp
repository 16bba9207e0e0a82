/*
 * Builds the common frame of the placed popups: a dimmer that starts hidden, holding a centred
 * panel 592 wide with a title and an animation.
 */
#include "content/popups/placed_popup.h"

namespace brisquel {

PlacedPopup AddPlacedPopup(Object& layer, std::string name, std::string title, float height) {
    Object& root = Ui::Dimmer(layer, std::move(name)).GetObject();
    root.SetActive(false);
    const Ui::Dialog dialog = Ui::TitledPanel(root, "Panel", std::move(title), RectDef::Centered({592, height}));
    return {root, dialog.panel, dialog.title, dialog.panel.Add<PopupAnimation>()};
}

}  // namespace brisquel
