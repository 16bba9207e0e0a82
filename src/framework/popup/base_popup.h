#pragma once

#include "engine/core/subject.h"
#include "framework/popup/base_animator.h"

namespace brisquel {

class Button;
class Text;

/// Base of the popups that `KDPopupManager` creates. One lives until it has been hidden. Its template may leave out any
/// of the texts and buttons; each button acts once in the popup's life, from its first frame on, and none takes a tap
/// while the show animation plays (`Opening`).
class BasePopup : public BaseAnimator {
public:
    using Action = std::function<void()>;

    static constexpr char ShowStateName[] = "Show";
    static constexpr char HideStateName[] = "Hide";

    virtual void Show(Action callback = {});
    /// Plays the hide animation; then `callback` runs, `OnHide` signals, and the popup is destroyed.
    virtual void Hide(Action callback = {});
    Subject<>& OnHide() { return _onHide; }

    /// Runs `action` after what the yes button already does.
    void AddYesEvent(Action action);

    // Each hides the popup until it is replaced.
    Action YesEvent;
    Action NoEvent;
    Action CloseEvent;
    Action BgPanelEvent;

protected:
    friend struct PopupBlueprint;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual Task HideCoroutine(Action callback);
    /// Calls `action` for the first click in any `seconds`.
    void OnThrottledClick(Ref<Button> button, Action action, float seconds = InputInterval);

    static constexpr float InputInterval = 0.5f;

    Ref<Text> _title;
    Ref<Text> _description;
    Ref<Button> _yesBtn;
    Ref<Button> _noBtn;
    Ref<Button> _closeBtn;
    Ref<Text> _yesTxt;
    Ref<Text> _noTxt;

private:
    void FireOnce(Ref<Button> button, const Action& event);

    Subject<> _onHide;
};

}  // namespace brisquel
