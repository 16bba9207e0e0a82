#pragma once

#include "engine/scene/object.h"

namespace brisquel {

class Button;

/// The floating settings button, by which a player in a consent time zone can reach the data setting during a race.
class SettingPanel : public Component {
public:
    /// Does nothing outside a consent time zone.
    void Show();
    void Hide() { GetObject().SetActive(false); }
    /// For the home overlay's own gear: whatever the popups lead to, this button stays as it was.
    void ShowConfigPopup();

private:
    friend struct PopupManagerBlueprint;

    void Start() override;
    /// `returnsButton`: the button was tapped, so the consent popup brings it back when it closes.
    void OpenConfigPopup(bool returnsButton);
    void ShowGDPRConfigPopup(bool returnsButton);

    Ref<Button> _settingBtn;
};

}  // namespace brisquel
