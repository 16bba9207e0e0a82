#pragma once

#include <cstdint>

#include "engine/core/owner.h"

namespace brisquel {

class Object;

/// A piece of behaviour on an `Object`, which owns it. Made with `Object::Add`; its object is not yet known in the
/// constructor. It is *live* while it is enabled and its object is active, and only then gets the frame's callbacks.
class Component : public Owner {
public:
    virtual ~Component() = default;

    /// The object that carries this component, and with it the transform.
    Object& GetObject() const { return *_object; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsLive() const { return _isLive; }
    /// Disables the component now, and takes it off its object at the end of the frame.
    void Destroy();

protected:
    /// Once, as soon as the object is known, whether it is active or not.
    virtual void OnAttach() {}
    /// The object has been given another parent.
    virtual void OnReparent(bool /*keptWorldPlace*/) {}
    /// Once, when the object is first active; the tree that it was built in is complete by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame that finds the component live.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after an `Awake`. Everything that is destroyed along with it still exists.
    virtual void OnDestroy() {}
    /// The app goes to the background, or returns.
    virtual void OnPause(bool /*isPaused*/) {}
    /// A component that is only seen adds its like to `copy` here; see `Object::CopyVisual`.
    virtual void CopyVisualTo(Object& /*copy*/) const {}

private:
    friend class Object;
    friend class Lifecycle;

    enum Phase : std::uint8_t { FixedPhase, UpdatePhase, LatePhase, PhaseCount };

    // A component that does not override one of these is called once, and then left out of that phase.
    virtual void FixedUpdate() { _skipsPhase[FixedPhase] = true; }
    virtual void Update() { _skipsPhase[UpdatePhase] = true; }
    virtual void LateUpdate() { _skipsPhase[LatePhase] = true; }

    /// Sends whichever of `Awake`, `OnEnable` and `OnDisable` the present state calls for.
    void Refresh();

    Object* _object = nullptr;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isDoomed = false;
    bool _skipsPhase[PhaseCount] = {};
};

}  // namespace brisquel
