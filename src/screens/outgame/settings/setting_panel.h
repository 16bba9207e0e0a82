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
    void ShowConfigPopup();

private:
    friend struct PopupManagerBlueprint;

    void Start() override;
    void ShowGDPRConfigPopup();

    Ref<Button> _settingBtn;
};

}  // namespace brisquel
