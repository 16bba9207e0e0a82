/*
 * Turns presses and drags into a stick direction. `_center` has a value only between press and
 * release, and each handler ends in Show to bring the objects into line.
 */
#include "engine/ui/virtual_stick.h"

#include "engine/host/input.h"

namespace brisquel {

Vec2 VirtualStick::Direction() const {
    const Vec2 tilt = _offset / _def.radius;
    return glm::length(tilt) > _def.deadZone ? tilt : Input::Steering();
}

void VirtualStick::OnAttach() {
    PointerTarget::OnAttach();
    Show();
}

void VirtualStick::OnPress(Vec2 point) {
    _center = point;
    Show();
}

void VirtualStick::OnDrag(Vec2 point) {
    _offset = point - _center.value_or(point);
    if (glm::length(_offset) > _def.radius) _offset = Normalized(_offset) * _def.radius;
    // With a radius of 80, a finger 100 from the centre leaves an offset of 80 and pulls the
    // centre along by 20.
    _center = point - _offset;
    Show();
}

void VirtualStick::OnRelease(bool) {
    _center.reset();
    _offset = {0, 0};
    Show();
}

void VirtualStick::Show() const {
    if (_def.base) _def.base->SetActive(_center.has_value());
    if (!_center) return;
    if (_def.base) _def.base->SetPosition(Vec3(*_center, 0));
    if (_def.knob) _def.knob->SetPosition(Vec3(*_center + _offset, 0));
}

}  // namespace brisquel
