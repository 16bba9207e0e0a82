/*
 * Routes each frame's input events to controls. Hit testing goes through the sorted canvases from
 * last to first, and through each tree from its last child to its first, then climbs from the
 * object hit to the nearest live control. A press stores that control in `_pressed`, and later
 * moves and the release go to it wherever the pointer is, unless an enclosing control steals the
 * drag. Events that don't concern the pointer go to the focused text field.
 */
#include "engine/ui/pointer.h"

#include <utility>

#include "engine/host/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_field.h"

namespace brisquel {
namespace {

/// How far a press may wander before it is a drag.
constexpr float DragThreshold = 14;

Area PlayArea() {
    return {{0, 0}, Screen::CanvasSize()};
}

Object* Hit(Object& object, Vec2 point);

Object* HitChildren(const Object& object, Vec2 point) {
    const Mask* mask = GetLive<Mask>(object);
    // The mask bars only the children; `Hit` may still find the object itself outside it.
    if (mask && !mask->Rect().Contains(point)) return nullptr;
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        Object& child = object.Child(i);
        // A nested canvas is skipped here because `Pointer::HitAt` tests canvases one by one, in
        // their own order.
        if (!child.IsActiveInHierarchy() || child.Get<Canvas>()) continue;
        if (Object* hit = Hit(child, point)) return hit;
    }
    return nullptr;
}

// Children come before the object itself, since they lie over it. A live group that refuses the
// pointer rules out its whole subtree.
Object* Hit(Object& object, Vec2 point) {
    const UiGroup* group = GetLive<UiGroup>(object);
    if (group && !group->TakesPointer()) return nullptr;
    if (Object* hit = HitChildren(object, point)) return hit;
    const PointerTarget* target = GetLive<PointerTarget>(object);
    if (target && target->Rect().Contains(point)) return &object;
    const Graphic* graphic = GetLive<Graphic>(object);
    return graphic && graphic->TakesPointerAt(point) ? &object : nullptr;
}

/// The nearest live control on or above the object.
PointerTarget* TargetFrom(const Object* object) {
    for (; object; object = object->Parent()) {
        if (PointerTarget* target = GetLive<PointerTarget>(*object)) return target;
    }
    return nullptr;
}

PointerTarget* Around(const PointerTarget& target) {
    return TargetFrom(target.GetObject().Parent());
}

}  // namespace

Object* Pointer::HitAt(Vec2 point) {
    const std::vector<Canvas*> canvases = Canvas::Sorted();
    if (!PlayArea().Contains(point)) return nullptr;
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Object* hit = Hit((*canvas)->GetObject(), point)) return hit;
    }
    return nullptr;
}

PointerTarget* Pointer::TargetAt(Vec2 point) {
    return TargetFrom(HitAt(point));
}

std::optional<Vec2> Pointer::FindPointOn(const PointerTarget& target) {
    const Area area = target.Rect().WorldArea().Overlap(PlayArea());
    if (area.IsEmpty()) return std::nullopt;
    for (const float y : {0.5f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.1f, 0.9f}) {
            if (TargetAt(area.At({x, y})) == &target) return area.At({x, y});
        }
    }
    return std::nullopt;
}

void Pointer::Dispatch() {
    // A control that has gone since the last frame gets its release first, so that none of the new
    // events reach it.
    if (_pressed && !_pressed->IsLive()) Release(false);
    for (const InputEvent& event : Input::Events()) Handle(event);
    // Adoption comes after the events, so a press among them takes precedence.
    if (_pressed || !Input::IsPointerHeld()) return;
    PointerTarget* target = TargetAt(Input::PointerPosition());
    if (target && target->AdoptsPointer()) Press(target, Input::PointerPosition());
}

void Pointer::Handle(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
        case PointerDown: return Press(TargetAt(event.position), event.position);
        case PointerMove: return Move(event.position);
        case PointerUp: return Release(_pressed && TargetAt(event.position) == _pressed.Get());
        case Cancel: return Release(false);
        case Wheel: return Scroll(event.position, event.direction);
        default:
            if (TextField* field = TextField::Focused()) field->Handle(event);
    }
}

void Pointer::Press(PointerTarget* target, Vec2 point) {
    // The previous press ends before the new one begins, so each `OnPress` is followed by a
    // release before another control gets the pointer.
    Release(false);
    if (TextField* field = TextField::Focused(); field && field != target) field->EndEdit();
    _pressed = target;
    _pressPoint = point;
    if (target) target->OnPress(point);
}

void Pointer::Move(Vec2 point) {
    if (!_pressed) return;
    const Vec2 movement = point - _pressPoint;
    // Measured straight from the press point: a move by (10, 9) is 13.5 long and no drag, while
    // (10, 10) is 14.1 and is one.
    if (glm::length(movement) > DragThreshold) {
        PointerTarget* thief = _pressed.Get();
        while (thief && !thief->StealsDrag(movement)) thief = Around(*thief);
        // The thief gets the original press point, so its drag counts the distance already
        // covered. The old control is released without a click.
        if (thief && thief != _pressed.Get()) Press(thief, _pressPoint);
    }
    _pressed->OnDrag(point);
}

void Pointer::Release(bool isClick) {
    // `_pressed` is cleared before the call, so a handler that leads back here can't release the
    // same press twice.
    if (const Ref<PointerTarget> target = std::exchange(_pressed, nullptr)) target->OnRelease(isClick);
}

void Pointer::Scroll(Vec2 point, Vec2 notches) {
    PointerTarget* target = TargetAt(point);
    while (target && !target->OnWheel(notches)) target = Around(*target);
}

}  // namespace brisquel
