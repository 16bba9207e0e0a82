#include "engine/ui/button.h"

namespace brisquel {

void Button::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    if (!isInteractable) _isPressed.Set(false);
}

void Button::OnRelease(bool isClick) {
    const bool wasPressed = _isPressed.Value();
    _isPressed.Set(false);
    if (isClick && wasPressed) OnClick();
}

void Toggle::OnClick() {
    SetOn(!IsOn());
    Button::OnClick();
}

}  // namespace brisquel
