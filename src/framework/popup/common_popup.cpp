/*
 * Fills in a popup's texts and shows the buttons they need, each longer Init building on the
 * shorter one. The texts and buttons that an overload touches must exist in the template, as they
 * are used without a null check.
 */
#include "framework/popup/common_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace brisquel {

void CommonPopup::Init(std::string title, std::string message) {
    _title->SetText(std::move(title));
    _description->SetText(std::move(message));
}

void CommonPopup::Init(std::string title, std::string message, std::string yesLabel) {
    Init(std::move(title), std::move(message));
    _yesTxt->SetText(std::move(yesLabel));
    _yesBtn->GetObject().SetActive(true);
}

void CommonPopup::Init(std::string title, std::string message, std::string yesLabel, std::string noLabel) {
    Init(std::move(title), std::move(message), std::move(yesLabel));
    _noTxt->SetText(std::move(noLabel));
    _noBtn->GetObject().SetActive(true);
    // With a no button present, the close button goes.
    HideCloseBtn();
}

void CommonPopup::HideCloseBtn() {
    _closeBtn->GetObject().SetActive(false);
}

}  // namespace brisquel
