#pragma once

#include <string>

#include "framework/popup/base_popup.h"

namespace brisquel {

class Toggle;

/// Asks whether the player's data may be shared, and with whom. It can be left only with sharing on.
class GDPRConfigPopup : public BasePopup {
private:
    friend struct ConsentBlueprint;

    void Awake() override;
    void OnShareMyDataToggleValueChanged(bool isOn);
    static void OnClickDeleteAllMyData();
    void SetPartnerLinkList();

    Ref<Button> _deleteAllMyDataBtn;
    Ref<Object> _disableImageObject;
    Ref<Toggle> _shareMyDataToggle;
    Ref<Object> _scrollViewContent;
};

/// Links to the terms and the privacy policy; its yes button works once the player has agreed to both.
class ConfirmationOfTermsPopup : public BasePopup {
private:
    friend struct ConsentBlueprint;

    void Awake() override;

    Ref<Button> _termsOfUseBtn;
    Ref<Button> _privacyPolicyUseBtn;
    Ref<Toggle> _agreeAllToggle;
};

/// One row of the consent popup's list of partners.
class PartnerLinkCell : public Component {
public:
    static constexpr char TemplatePath[] = "Prefabs/Popup/GDPR/PartnerLinkCell";

    void Init(std::string title, std::string url);
    void OnClickLink() const;

private:
    friend struct ConsentBlueprint;

    void Awake() override;

    Ref<Button> _linkBtn;
    Ref<Text> _btnText;
    std::string _url;
};

}  // namespace brisquel
