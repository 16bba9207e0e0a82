/*
 * Keeps a tree in which each parent owns its children, and moves a node by passing its owning
 * pointer from `LeaveParent` to `Adopt`. Scene roots are objects too, so everything below one has
 * a `_parent`, which the sibling and moving code relies on. Whether a node is active follows from
 * its own flag, its doom and its parent; changes spread downwards first, and the affected
 * components are refreshed afterwards. Destroying only marks and queues the object, and
 * `Lifecycle` frees it later.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace brisquel {

Object& Object::Create(std::string name) {
    return Scenes::Active().AddChild(std::move(name));
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
    Adopt(std::make_unique<Object>(Key(), std::move(name)), false);
    Object& child = *_children.back();
    child._layer = _layer;
    // Set directly, as the new child has no components to refresh. Otherwise it would count as
    // active under an inactive parent.
    child._isActiveInHierarchy = _isActiveInHierarchy;
    child.SetLocalPosition(localPosition);
    return child;
}

void Object::Destroy() {
    // The flag queues the object once however often this is called. It also makes the refresh
    // below switch off the whole subtree, though the nodes stay in place until the queue is
    // drained.
    if (std::exchange(_isDoomed, true)) return;
    Lifecycle::Doom(*this);
    RefreshActivity();
}

void Object::DestroyAfter(float seconds) {
    After(seconds, [this] { Destroy(); });
}

void Object::DestroyChildren() {
    for (Object* child : Children()) child->Destroy();
}

Object& Object::CopyVisual(Object* parent) const {
    // Holds back waking until the copy hangs from its final parent.
    const Assembly assembly;
    // Built outside first, since the new parent may lie within what is being copied.
    Object& copy = Create(_name);
    CopyVisualInto(copy);
    // The local pose is kept, so a copy under the original's own parent lands exactly on the
    // original. For a null parent this returns at once, because `Create` already put the copy in
    // the active scene.
    copy.SetParent(parent, false);
    return copy;
}

void Object::CopyVisualInto(Object& copy) const {
    copy._layer = _layer;
    copy.SetActive(_isActiveSelf);
    copy.SetLocalPosition(LocalPosition());
    copy.SetLocalRotation(LocalRotation());
    copy.SetLocalScale(LocalScale());
    for (const auto& component : _components) component->CopyVisualTo(copy);
    for (const Object* child : Children()) child->CopyVisualInto(copy.AddChild(child->_name));
}

void Object::SetLayer(int layer) {
    _layer = layer;
    for (const auto& child : _children) child->SetLayer(layer);
}

void Object::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    RefreshActivity();
}

Object& Object::Root() {
    // `Parent` gives null just below the scene's root, so this stops one level earlier than
    // `Scene` does.
    return Parent() ? _parent->Root() : *this;
}

const Object& Object::Scene() const {
    return _parent ? _parent->Scene() : *this;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Object::SetParent(Object* parent, bool keepWorldPlace) {
    Object& adopter = parent ? *parent : Scenes::Active();
    // Checked before anything is detached: moving a node below itself would cut the subtree loose
    // and leave it owning itself.
    if (&adopter == _parent || adopter.IsWithin(*this)) return;
    // `LeaveParent` does not touch the parent pointers, so `Adopt` can still work out the old
    // world pose from them.
    adopter.Adopt(LeaveParent(), keepWorldPlace);
    for (const auto& component : _components) component->OnReparent(keepWorldPlace);
    RefreshActivity();
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    for (const auto& child : _children) {
        if (!child->_isDoomed) children.push_back(child.get());
    }
    return children;
}

Object* Object::Find(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_isDoomed) continue;
        // A child's whole subtree comes before its next sibling: with children A, holding an X,
        // and then X, the X inside A is found.
        if (Object* found = child->_name == name ? child.get() : child->Find(name)) return found;
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    // Doomed siblings count here, as they do in `ChildCount` and `Child`, but not in the list from
    // `Children`.
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto self = LeaveParent();
    auto& siblings = _parent->_children;
    // The node is already out of the list, so the index is its final position. Of 4 siblings 3
    // remain, and an index of 9 is clamped to 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // The owner is set before the callbacks so that they can reach it. `attached` stays valid even
    // if `OnAttach` adds components, since only the pointers move when the vector grows.
    attached._object = this;
    attached.OnAttach();
    attached.Refresh();
    return attached;
}

void Object::Adopt(std::unique_ptr<Object> child, bool keepWorldPlace) {
    child->_parent = this;
    child->SetParentTransform(this, keepWorldPlace);
    _children.push_back(std::move(child));
}

std::unique_ptr<Object> Object::LeaveParent() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

// All flags change before any callback runs, so that each callback sees the whole tree in its new state.
void Object::RefreshActivity() {
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    for (Component* component : affected) component->Refresh();
}

void Object::UpdateActiveFlags(std::vector<Component*>& affected) {
    const bool isActive = _isActiveSelf && !_isDoomed && (!_parent || _parent->_isActiveInHierarchy);
    // Flags below depend on this one, so an unchanged result ends the descent. When a parent is
    // switched off, a child that was already off is not reported again.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->UpdateActiveFlags(affected);
}

}  // namespace brisquel
