#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/resources.h"
#include "engine/scene/object.h"

namespace brisquel {

/// A recipe for an object tree: it fills the empty root that it is given. Found by path in `Templates`, or handed to
/// the component that makes copies of it.
using Template = std::function<void(Object& root)>;
using Templates = Resources<Template>;

/// Where a new tree goes. What is left out stays as the template has it, relative to the parent.
struct Placement {
    /// Null for the top of the active scene.
    Object* parent = nullptr;
    /// In world space.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Builds and places the tree, and then wakes it. An empty template gives an empty object.
Object& Instantiate(const Template& recipe, const Placement& placement = {});
/// The same for the template at a resource path, named for the path's last segment; null for an unknown path.
Object* Instantiate(std::string_view path, const Placement& placement = {});

/// Gives the new root's component of type `T`; null when there is no such template or component.
template <class T>
T* Instantiate(std::string_view path, const Placement& placement = {}) {
    const Object* root = Instantiate(path, placement);
    return root ? root->Get<T>() : nullptr;
}

template <class T>
T* Instantiate(const Template& recipe, const Placement& placement = {}) {
    return Instantiate(recipe, placement).Get<T>();
}

}  // namespace brisquel
