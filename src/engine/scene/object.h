#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace brisquel {

/// A node of a scene: a named transform that owns its components and its children.
class Object : public Owner, public Transform {
public:
    /// A new object at the top of the active scene.
    static Object& Create(std::string name);
    /// A new last child, at this object's origin and on its layer.
    Object& AddChild(std::string name, Vec3 localPosition = {});
    /// Deactivates the object now, and destroys it with all below it at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// A copy of this tree's transforms and visible components, without any behaviour. A null parent is the scene.
    Object& CopyVisual(Object* parent) const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    /// From 0 to 31. A camera draws only the layers in its mask.
    int Layer() const { return _layer; }
    /// Sets the layer of everything below too.
    void SetLayer(int layer);

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Null at the top of a scene.
    Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// The ancestor at the top of the scene, or this object itself.
    Object& Root();
    /// The root of the scene that holds it, which lies above every object of that scene; itself for such a root.
    const Object& Scene() const;
    /// Whether `ancestor` is this object or lies above it.
    bool IsWithin(const Object& ancestor) const;
    /// Makes this the last child of `parent`, or of the active scene for null.
    void SetParent(Object* parent, bool keepWorldPlace = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children[index]; }
    /// A snapshot, so the tree may be changed while walking it. Those waiting to be destroyed are left out.
    std::vector<Object*> Children() const;
    /// The first object of that name below this one, depth first; null when there is none.
    Object* Find(std::string_view name) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// The first component of that type on this object; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = As<T>(*component)) return found;
        }
        return nullptr;
    }

    /// Searches this object and then those above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// Searches this object and then those below it, depth first. Children switched off are skipped unless asked for.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = Get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if ((*child)->IsSearched(includeInactive)) found = (*child)->GetInChildren<T>(includeInactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }

private:
    friend class Lifecycle;
    friend class Scenes;
    struct Key {};

public:
    /// Only `Create` and `AddChild` can call this.
    Object(Key, std::string name) : _name(std::move(name)) {}

private:
    template <class T>
    static T* As(Component& component) {
        return component._isDoomed ? nullptr : dynamic_cast<T*>(&component);
    }

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : _components) {
            if (T* match = As<T>(*component)) found.push_back(match);
        }
        for (const auto& child : _children) {
            if (child->IsSearched(includeInactive)) child->Collect(found, includeInactive);
        }
    }

    bool IsSearched(bool includeInactive) const { return !_isDoomed && (_isActiveSelf || includeInactive); }
    Component& Attach(std::unique_ptr<Component> component);
    void Adopt(std::unique_ptr<Object> child, bool keepWorldPlace);
    std::unique_ptr<Object> LeaveParent();
    void CopyVisualInto(Object& copy) const;
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Component*>& affected);

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = true;
    bool _isDoomed = false;
    /// A scene is itself an object without a parent, which `Parent` hides.
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
};

}  // namespace brisquel
