/*
 * Decides whether a press and its release make a click. `TakesTaps` is asked at both: the press
 * stores its answer in `_isPressed`, and the release clicks only if that is still set and the
 * answer is still yes.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/tap_hold.h"

namespace brisquel {

bool Button::TakesTaps() const {
    if (!_isInteractable) return false;
    const auto holds = [](const Object& object) {
        const TapHold* hold = GetLive<TapHold>(object);
        return hold && hold->HoldsTaps();
    };
    for (const Object* object = &GetObject(); object; object = object->Parent()) {
        if (holds(*object)) return false;
    }
    return !holds(GetObject().Scene());
}

void Button::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    // Forgets a press under way, so its release won't click even if the button is interactable
    // again by then.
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
