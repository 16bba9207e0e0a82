/*
 * Carries components through their callbacks by way of queues and phase lists shared by the whole
 * program. A component held back by an open `Assembly` is refreshed when the last one closes, and
 * one passed to `QueueStart` enters the phase lists in `StartNew`. Destruction is only queued by
 * `Doom`; `DestroyDoomed` later says the farewells, ends ownership and frees.
 */
#include "engine/scene/lifecycle.h"

#include <array>

#include "engine/scene/scenes.h"

namespace brisquel {
namespace {

using Components = std::vector<Ref<Component>>;

int openAssemblies = 0;
Components waitingToWake;
Components waitingToStart;
std::array<Components, 3> phases;
Components doomedComponents;
std::vector<Ref<Object>> doomedObjects;

/// Empties a queue, including what `action` adds to it meanwhile.
template <class T, class Action>
void Drain(std::vector<Ref<T>>& queue, Action action) {
    while (!queue.empty()) {
        // The batch is moved out first, so an action may add to the queue without disturbing this
        // walk; the outer loop then takes up what was added.
        for (const Ref<T>& entry : std::exchange(queue, {})) {
            if (entry) action(*entry);
        }
    }
}

}  // namespace

Assembly::Assembly() {
    ++openAssemblies;
}

Assembly::~Assembly() {
    // Nested assemblies only lower the count, say from 2 to 1. The count is already 0 when waking
    // begins, so `DefersWaking` does not queue the components again.
    if (--openAssemblies == 0) Lifecycle::WakeDeferred();
}

void Lifecycle::StartNew() {
    Drain(waitingToStart, [](Component& component) {
        // A component that is not live leaves the queue unmarked, so it can be queued again later.
        // The started flag keeps a duplicate entry from starting or registering twice.
        if (!component._isLive || std::exchange(component._isStarted, true)) return;
        for (Components& phase : phases) phase.emplace_back(component);
        component.Start();
    });
}

void Lifecycle::FixedUpdate() {
    RunPhase(Component::FixedPhase, &Component::FixedUpdate);
}

void Lifecycle::Update() {
    RunPhase(Component::UpdatePhase, &Component::Update);
}

void Lifecycle::LateUpdate() {
    RunPhase(Component::LatePhase, &Component::LateUpdate);
}

void Lifecycle::Pause(bool isPaused) {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->_isLive) component->OnPause(isPaused);
    }
}

void Lifecycle::DestroyDoomed() {
    Drain(doomedComponents, Remove);
    Drain(doomedObjects, [](Object& object) {
        // Farewells need the tree still in place. `LeaveParent` returns the owning pointer, and
        // dropping it frees the whole tree, so `object` must not be used afterwards.
        Retire(object);
        object.LeaveParent();
    });
}

bool Lifecycle::DefersWaking(Component& component) {
    if (openAssemblies > 0) waitingToWake.emplace_back(component);
    return openAssemblies > 0;
}

void Lifecycle::WakeDeferred() {
    Drain(waitingToWake, [](Component& component) { component.Refresh(); });
}

void Lifecycle::QueueStart(Component& component) {
    waitingToStart.emplace_back(component);
}

void Lifecycle::Doom(Component& component) {
    doomedComponents.emplace_back(component);
}

void Lifecycle::Doom(Object& object) {
    doomedObjects.emplace_back(object);
}

void Lifecycle::RunPhase(Component::Phase phase, void (Component::*callback)()) {
    // Pruning comes before the walk, never during it, and keeps the order of the rest. Components
    // that are merely not live stay listed and are passed over below.
    std::erase_if(phases[phase],
                  [phase](Ref<Component> component) { return !component || component->_skipsPhase[phase]; });
    for (const Ref<Component>& component : phases[phase]) {
        if (component->_isLive) (*component.*callback)();
    }
}

void Lifecycle::Remove(Component& component) {
    SayFarewell(component);
    component.End();
    std::erase_if(component._object->_components, [&](const auto& held) { return held.get() == &component; });
}

void Lifecycle::SayFarewell(Component& component) {
    // Clearing the flag first gives one `OnDestroy` per waking; a component that never woke gets
    // none.
    if (std::exchange(component._isAwake, false)) component.OnDestroy();
}

void Lifecycle::SayFarewell(Object& object) {
    // Walks by index and rereads the size, because `OnDestroy` may add components or children and
    // so invalidate iterators.
    for (std::size_t i = 0; i < object._components.size(); ++i) SayFarewell(*object._components[i]);
    for (std::size_t i = 0; i < object._children.size(); ++i) SayFarewell(*object._children[i]);
}

void Lifecycle::EndOwnership(Object& object) {
    for (const auto& component : object._components) component->End();
    for (const auto& child : object._children) EndOwnership(*child);
    object.End();
}

void Lifecycle::Retire(Object& object) {
    // Order matters: components are refreshed as inactive, then the whole tree hears its
    // farewells, and only then does ownership end anywhere in it.
    object.SetActive(false);
    SayFarewell(object);
    EndOwnership(object);
}

}  // namespace brisquel
