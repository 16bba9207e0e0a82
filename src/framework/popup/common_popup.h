#pragma once

#include <string>

#include "framework/popup/base_popup.h"

namespace brisquel {

/// A title and a message, with an OK and a close button unless it is given other labels.
class CommonPopup : public BasePopup {
public:
    void Init(std::string title, std::string message);
    void Init(std::string title, std::string message, std::string yesLabel);
    /// The no button takes the place of the close button.
    void Init(std::string title, std::string message, std::string yesLabel, std::string noLabel);
    void HideCloseBtn();
};

}  // namespace brisquel
