/*
 * Turns changes of state into lifecycle callbacks: SetEnabled and Destroy set their flags, and
 * Refresh works out which callbacks are due.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"

namespace brisquel {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Refresh();
}

void Component::Destroy() {
    if (std::exchange(_isDoomed, true)) return;
    Lifecycle::Doom(*this);
    Refresh();
}

void Component::Refresh() {
    const auto isPresent = [this] { return _object->IsActiveInHierarchy() && !_isDoomed; };
    if (!_isAwake) {
        if (!isPresent() || Lifecycle::DefersWaking(*this)) return;
        _isAwake = true;
        Awake();
    }
    if (_isLive == (_isEnabled && isPresent())) return;
    // Flipped before the callback, so a Refresh that OnEnable or OnDisable sets off compares
    // against the new state.
    _isLive = !_isLive;
    if (_isLive && !_isStarted) Lifecycle::QueueStart(*this);
    _isLive ? OnEnable() : OnDisable();
}

}  // namespace brisquel
