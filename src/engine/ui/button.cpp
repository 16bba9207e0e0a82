#include "engine/ui/button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/tap_hold.h"

namespace brisquel {

bool Button::TakesTaps() const {
    if (!_isInteractable) return false;
    for (const Object* object = &GetObject(); object; object = object->Parent()) {
        const TapHold* hold = GetLive<TapHold>(*object);
        if (hold && hold->HoldsTaps()) return false;
    }
    return true;
}

void Button::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    if (!isInteractable) _isPressed.Set(false);
}

void Button::OnRelease(bool isClick) {
    const bool wasPressed = _isPressed.Value();
    _isPressed.Set(false);
    // A hold that began while the finger was down takes the tap too.
    if (isClick && wasPressed && TakesTaps()) OnClick();
}

void Toggle::OnClick() {
    SetOn(!IsOn());
    Button::OnClick();
}

}  // namespace brisquel
