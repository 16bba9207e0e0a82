/*
 * Builds a tree by handing a new root to a recipe while an `Assembly` is open, so components wake
 * only once the tree is filled and placed. The overloads differ just in where the recipe and the
 * root's name come from.
 */
#include "engine/scene/template.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace brisquel {
namespace {

Object& Build(std::string_view name, const Template& recipe, const Placement& placement) {
    const Assembly assembly;
    Object& root = (placement.parent ? *placement.parent : Scenes::Active()).AddChild(std::string(name));
    if (recipe) recipe(root);
    // Follows the recipe so that the given placement overrides what the recipe set on the root.
    if (placement.position) root.SetPosition(*placement.position);
    if (placement.rotation) root.SetRotation(*placement.rotation);
    return root;
}

}  // namespace

Object& Instantiate(const Template& recipe, const Placement& placement) {
    return Build("Object", recipe, placement);
}

Object* Instantiate(std::string_view path, const Placement& placement) {
    const Template* recipe = Templates::Find(path);
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole path.
    // "props/crate" gives "crate".
    return recipe ? &Build(path.substr(path.rfind('/') + 1), *recipe, placement) : nullptr;
}

}  // namespace brisquel
