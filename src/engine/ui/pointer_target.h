#pragma once

#include "engine/ui/ui_rect.h"

namespace brisquel {

/// Base of the controls. While live, one takes the pointer within its rectangle, and also gets it when a graphic below
/// it in the tree is hit. Points are in world space.
class PointerTarget : public UiElement {
private:
    friend class Pointer;

    virtual void OnPress(Vec2 /*point*/) {}
    /// The pointer moves while this has it.
    virtual void OnDrag(Vec2 /*point*/) {}
    /// Ends every press. It is a click when the pointer was lifted over this control.
    virtual void OnRelease(bool /*isClick*/) {}
    /// Whether a press that began on a control inside this one becomes its own once it has moved like this.
    virtual bool StealsDrag(Vec2 /*movement*/) const { return false; }
    /// Whether it picks up a held pointer that no control has.
    virtual bool AdoptsPointer() const { return false; }
    /// False passes the wheel on to the control around this one.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

}  // namespace brisquel
