#pragma once

#include "engine/core/observable.h"
#include "engine/ui/pointer_target.h"

namespace brisquel {

/// Takes clicks within its rectangle; its look is the graphics on and below its object.
class Button : public PointerTarget {
public:
    Subject<>& Clicked() { return _clicked; }
    /// Whether a finger holds it down, for the look to follow.
    const Observable<bool>& Pressed() const { return _isPressed; }

    /// One that is not interactable still keeps the pointer from what lies beneath, and is drawn grey with all below
    /// it. `SetEnabled(false)` ends the clicks without changing the look.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);
    void SetGreysOut(bool greysOut) { _greysOut = greysOut; }
    bool IsGrey() const { return _greysOut && !_isInteractable; }
    /// Interactable, and held by no `TapHold` on its object, above it or on its scene's root: a tap now would click it.
    bool TakesTaps() const;

protected:
    virtual void OnClick() { _clicked.Emit(); }

private:
    void OnPress(Vec2) override { _isPressed.Set(TakesTaps()); }
    void OnRelease(bool isClick) override;

    Subject<> _clicked;
    Observable<bool> _isPressed;
    bool _isInteractable = true;
    bool _greysOut = true;
};

/// A button that flips a value with each click, before it tells of the click.
class Toggle final : public Button {
public:
    explicit Toggle(bool isOn = false) : _isOn(isOn) {}

    bool IsOn() const { return _isOn.Value(); }
    void SetOn(bool isOn) { _isOn.Set(isOn); }
    const Observable<bool>& Value() const { return _isOn; }

private:
    void OnClick() override;

    Observable<bool> _isOn;
};

}  // namespace brisquel
