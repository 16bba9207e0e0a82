/*
 * Opens the settings popup and, from it, the consent popup, passing along a flag that says whether
 * the floating button must come back. A tap on that button passes true and hides it, while
 * `ShowConfigPopup` passes false.
 */
#include "screens/outgame/settings/setting_panel.h"

#include "engine/ui/button.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "platform/ad_service.h"
#include "platform/gdpr_service.h"
#include "screens/normal_mode.h"
#include "screens/outgame/settings/config_popups.h"

namespace brisquel {

void SettingPanel::Start() {
    NormalMode::OnTap(*_settingBtn, *this, [this] {
        OpenConfigPopup(true);
        Hide();
    });
}

void SettingPanel::Show() {
    if (Service::GDPR()->IsGDPRTimeZone()) GetObject().SetActive(true);
}

void SettingPanel::ShowConfigPopup() {
    OpenConfigPopup(false);
}

void SettingPanel::OpenConfigPopup(bool returnsButton) {
    ConfigPopup* popup = KDPopupManager::I()->Create<ConfigPopup>(Popup::ConfigPopup);
    if (!popup) return;
    popup->OnClickDataSetting().Subscribe(*this, [this, popup, returnsButton] {
        ShowGDPRConfigPopup(returnsButton);
        // Comes last, because `Hide` destroys the popup whose subject is calling this handler.
        popup->Hide();
    });
    popup->Show();
}

void SettingPanel::ShowGDPRConfigPopup(bool returnsButton) {
    BasePopup* popup = KDPopupManager::I()->Create<BasePopup>(Popup::GDPRConfigPopup);
    if (!popup) return;
    // Placed after the null check, since only this popup's `OnHide` brings the banner back.
    Service::Ad()->HideBannerBottom();
    popup->OnHide().Subscribe(*this, [this, returnsButton] {
        Service::Ad()->ShowBannerBottom();
        if (returnsButton) Show();
    });
    popup->Show();
}

}  // namespace brisquel
