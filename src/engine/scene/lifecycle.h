#pragma once

#include "engine/scene/object.h"

namespace brisquel {

/// While one of these exists no component wakes, so a tree can be built and wired first. When the outermost ends,
/// those that are active wake in the order they were added. Scenes and templates are built inside one.
class Assembly {
public:
    Assembly();
    Assembly(const Assembly&) = delete;
    ~Assembly();
};

/// Sends the components their callbacks, and carries out destruction. Driven by `Engine`.
class Lifecycle {
public:
    static void StartNew();
    static void FixedUpdate();
    static void Update();
    static void LateUpdate();
    static void Pause(bool isPaused);
    static void DestroyDoomed();

private:
    friend class Assembly;
    friend class Component;
    friend class Object;
    friend class Scenes;

    /// True inside an `Assembly`, which then remembers to wake the component.
    static bool DefersWaking(Component& component);
    static void WakeDeferred();
    static void QueueStart(Component& component);
    static void Doom(Component& component);
    static void Doom(Object& object);
    static void RunPhase(Component::Phase phase, void (Component::*callback)());
    static void Remove(Component& component);
    static void SayFarewell(Component& component);
    static void SayFarewell(Object& object);
    static void EndOwnership(Object& object);
    /// Takes a tree through all that precedes freeing it.
    static void Retire(Object& object);
};

}  // namespace brisquel
