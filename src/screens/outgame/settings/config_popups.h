#pragma once

#include "engine/core/color.h"
#include "framework/popup/base_popup.h"

namespace brisquel {

class Image;

/// What the settings of both modes have in common: the sound and vibration switches, and the two policy pages.
class SettingsPopup : public BasePopup {
public:
    /// Closes at once: there is no animation, no callback and no `OnHide`.
    void Hide(Action callback = {}) override;

protected:
    void Awake() override;
    virtual void OnSoundSwitched(bool /*isOn*/) {}

private:
    friend struct SettingsBlueprint;

    void SwitchSound();
    void SwitchVibration();
    void ShowSwitches();

    Ref<Button> _soundBtn;
    Ref<Button> _vibeBtn;
    Ref<Button> _termsOfUseBtn;
    Ref<Button> _privacyPolicyBtn;
    Ref<Image> _soundBtnImg;
    Ref<Image> _vibeBtnImg;
    Color _grayColor;
};

/// The hybrid mode's settings, whose sound switch also starts and stops the home music.
class HybridConfigPopup : public SettingsPopup {
private:
    void OnSoundSwitched(bool isOn) override;
};

/// The normal mode's settings, with the mail to support and, in a consent time zone, the way to the data setting.
class ConfigPopup : public SettingsPopup {
public:
    Subject<>& OnClickDataSetting() { return _onClickDataSetting; }

private:
    friend struct SettingsBlueprint;

    void Awake() override;

    Ref<Button> _contactUsBtn;
    Ref<Button> _dataSettingBtn;
    Subject<> _onClickDataSetting;
};

}  // namespace brisquel
