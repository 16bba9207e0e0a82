/*
 * Runs the settings popups: a shared base wires the two switches and the policy links, and the
 * subclasses add what their mode needs. A tap flips the stored value in the player service, and
 * both switch images are then recoloured from that service, so the popup keeps no copy of the
 * state. The sound switch ends in `OnSoundSwitched`, through which a subclass reacts to the new
 * value.
 */
#include "screens/outgame/settings/config_popups.h"

#include "course/in_game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/constants.h"
#include "framework/kd_audio_manager.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "platform/gdpr_service.h"
#include "screens/outgame/settings/policy_pages.h"
#include "services/player_service.h"

namespace brisquel {
namespace {

constexpr float SwitchInterval = 0.2f;
constexpr Color SwitchedOnColor{0, 0, 0, 1};

void OnClickContactUs() {
    Service::GDPR()->OpenContactUsMailer();
}

}  // namespace

void SettingsPopup::Hide(Action) {
    GetObject().Destroy();
}

void SettingsPopup::Awake() {
    BasePopup::Awake();
    ShowSwitches();
    OnThrottledClick(
        _soundBtn, [this] { SwitchSound(); }, SwitchInterval);
    OnThrottledClick(
        _vibeBtn, [this] { SwitchVibration(); }, SwitchInterval);
    OnThrottledClick(_termsOfUseBtn, OnClickTermsOfUse);
    OnThrottledClick(_privacyPolicyBtn, OnClickPrivacyPolicy);
}

void SettingsPopup::SwitchSound() {
    Service::Player()->SwitchEnableSound();
    ShowSwitches();
    // Read back after the flip, so the hook receives the new value and not the one before the tap.
    const bool isOn = Service::Player()->Sound();
    // With the switch off, nothing else could stop a loop such as the footsteps.
    if (!isOn) GAM::I()->ForceStopBGM();
    OnSoundSwitched(isOn);
}

void SettingsPopup::SwitchVibration() {
    Service::Player()->SwitchEnableVibe();
    ShowSwitches();
}

void SettingsPopup::ShowSwitches() {
    _soundBtnImg->SetColor(Service::Player()->Sound() ? SwitchedOnColor : _grayColor);
    _vibeBtnImg->SetColor(Service::Player()->Vibe() ? SwitchedOnColor : _grayColor);
}

void HybridConfigPopup::OnSoundSwitched(bool isOn) {
    if (isOn) {
        GAM::I()->PlayOutGameBGM();
    } else {
        GAM::I()->ForceStopOutGameBgm();
    }
}

void ConfigPopup::Awake() {
    SettingsPopup::Awake();
    _dataSettingBtn->GetObject().SetActive(Service::GDPR()->IsGDPRTimeZone());
    _closeBtn->Clicked().Subscribe(*this, [] {
        // The null test comes first, so closing the popup where there is no `InGameManager` does
        // nothing more here.
        if (InGameManager::I() && InGameManager::I()->IsPlaying()) KDPopupManager::I()->ShowSetting();
    });
    OnThrottledClick(_contactUsBtn, OnClickContactUs);
    // Only announces the tap: `SettingPanel` subscribes, opens the consent popup and hides this
    // one.
    OnThrottledClick(_dataSettingBtn, [this] { _onClickDataSetting.Emit(); });
}

}  // namespace brisquel
