/*
 * Runs a popup from its show animation to its destruction. Awake gives the handlers their default,
 * Start wires the buttons to them, and a hide plays its animation before it signals and destroys
 * the object. Destruction then reports back to the popup manager.
 */
#include "framework/popup/base_popup.h"

#include "engine/core/throttle.h"
#include "engine/ui/button.h"
#include "framework/kd_util.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/popup/opening.h"

namespace brisquel {

void BasePopup::Show(Action callback) {
    Opening::Of(GetObject()).Hold(Run(PlayCoroutine(ShowStateName, std::move(callback))));
}

void BasePopup::Hide(Action callback) {
    Run(HideCoroutine(std::move(callback)));
}

void BasePopup::AddYesEvent(Action action) {
    // The old handler is copied into the new one, so repeated calls build a chain that runs in the
    // order added. The action is called unchecked and must not be empty.
    YesEvent = [before = YesEvent, action = std::move(action)] {
        KDUtil::SafeCall(before);
        action();
    };
}

void BasePopup::Awake() {
    BaseAnimator::Awake();
    YesEvent = NoEvent = CloseEvent = BgPanelEvent = [this] { Hide(); };
}

void BasePopup::Start() {
    FireOnce(_yesBtn, YesEvent);
    FireOnce(_noBtn, NoEvent);
    FireOnce(_closeBtn, CloseEvent);
}

void BasePopup::OnDestroy() {
    // The manager may already be gone.
    if (KDPopupManager* manager = KDPopupManager::I()) manager->DecreaseCount();
}

Task BasePopup::HideCoroutine(Action callback) {
    Task animation = PlayCoroutine(HideStateName, std::move(callback));
    co_await animation;
    _onHide.Emit();
    // A second hide may be under way, and must not signal again.
    _onHide.Clear();
    GetObject().Destroy();
}

void BasePopup::OnThrottledClick(Ref<Button> button, Action action, float seconds) {
    button->Clicked().Subscribe(*this, Throttled(seconds, std::move(action)));
}

void BasePopup::FireOnce(Ref<Button> button, const Action& event) {
    if (!button) return;
    // The handler is held by reference and read at the click, so one replaced after Start still
    // takes effect.
    button->Clicked().Subscribe(*this, [&event, hasFired = false]() mutable {
        if (!std::exchange(hasFired, true)) KDUtil::SafeCall(event);
    });
}

}  // namespace brisquel
