/*
 * Wires the data-sharing popup with its partner rows, and the terms popup whose yes button follows
 * a toggle. The sharing choice is loaded from the player service; a change is stored at once and
 * then reflected in the popup's other controls. Partner rows are created from a template and
 * afterwards given their title and link, which a throttled tap opens.
 */
#include "screens/outgame/settings/consent_popups.h"

#include "engine/core/throttle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/constants.h"
#include "framework/kd_resource.h"
#include "framework/service.h"
#include "platform/common_native_plugin.h"
#include "platform/gdpr_service.h"
#include "screens/outgame/settings/policy_pages.h"
#include "services/player_service.h"

namespace brisquel {

void GDPRConfigPopup::Awake() {
    BasePopup::Awake();
    // Set before the handler is attached, so the toggle already holds the stored choice by then.
    _shareMyDataToggle->SetOn(Service::Player()->IsShareMyData());
    OnThrottledClick(_deleteAllMyDataBtn, OnClickDeleteAllMyData);
    _shareMyDataToggle->Value().Subscribe(*this, [this](bool isOn) { OnShareMyDataToggleValueChanged(isOn); });
    SetPartnerLinkList();
}

void GDPRConfigPopup::OnShareMyDataToggleValueChanged(bool isOn) {
    Service::Player()->SetShareMyData(isOn);
    // The yes button and the delete button exclude each other: with sharing off, yes is hidden and
    // deletion can be tapped.
    _yesBtn->GetObject().SetActive(isOn);
    _disableImageObject->SetActive(!isOn);
    _deleteAllMyDataBtn->SetInteractable(!isOn);
}

void GDPRConfigPopup::OnClickDeleteAllMyData() {
    Service::GDPR()->OpenDeleteAllMyDataMailer();
}

void GDPRConfigPopup::SetPartnerLinkList() {
    for (const GdprPartnerLinkDTO& row : Service::GDPR()->GetGDPRPartnerLinks()) {
        auto* cell = Instantiate<PartnerLinkCell>(KDResource::Path(PartnerLinkCell::TemplatePath),
                                                  {.parent = _scrollViewContent.Get()});
        // A row that could not be created is skipped, and the remaining partners are still listed.
        if (cell) cell->Init(row.Title, row.Url);
    }
}

void ConfirmationOfTermsPopup::Awake() {
    BasePopup::Awake();
    OnThrottledClick(_termsOfUseBtn, OnClickTermsOfUse);
    OnThrottledClick(_privacyPolicyUseBtn, OnClickPrivacyPolicy);
    // Works both ways: clearing the toggle disables the yes button again.
    _agreeAllToggle->Value().Subscribe(*this, [this](bool isOn) { _yesBtn->SetInteractable(isOn); });
    _description->SetText(GlobalWord::ConfirmationOfTermsPopupDescription);
}

void PartnerLinkCell::Init(std::string title, std::string url) {
    _url = std::move(url);
    _btnText->SetText(std::move(title));
}

void PartnerLinkCell::OnClickLink() const {
    CommonNativePlugin::OpenURL(_url);
}

void PartnerLinkCell::Awake() {
    constexpr float InputInterval = 0.5f;
    _linkBtn->Clicked().Subscribe(*this, Throttled(InputInterval, [this] { OnClickLink(); }));
}

}  // namespace brisquel
