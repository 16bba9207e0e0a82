#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/subject.h"
#include "engine/core/task.h"
#include "engine/scene/template.h"

namespace brisquel {

enum class LoadMode {
    /// Replaces every loaded scene.
    Single,
    /// Opens beside them, and stays until the next single load.
    Additive,
};

/// The loaded scenes, which own all objects. A scene is defined by a template that adds its objects to the root.
class Scenes {
public:
    static void Register(std::string name, Template recipe);

    /// Loads at the end of the frame. A single load overrules the loads asked for before it in that frame.
    /// An unknown name is refused, and nothing changes.
    static bool Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static bool IsLoading();
    static bool IsLoaded(std::string_view name);
    /// The name of the last single load; empty before the first.
    static const std::string& ActiveName() { return Active().Name(); }
    /// The name of the last load of either kind.
    static const std::string& NewestName() { return Newest().Name(); }
    /// The root of the last load of either kind.
    static Object& Newest();
    /// Announces each scene by name, after its components have woken.
    static Subject<const std::string&>& Loaded();
    /// How long the last load took, unloading included.
    static double LastLoadMs();

    /// Moves the object to the top of a scene that is never unloaded.
    static void KeepAcrossLoads(Object& object);

    /// The root that objects without a parent hang from.
    static Object& Active();
    /// The roots of all scenes: the lasting one, then the others in the order loaded.
    static std::vector<Object*> Roots();
    static int ObjectCount();

    /// The first component of that type on an active object; null when there is none.
    template <class T>
    static T* FindFirst(bool includeInactive = false) {
        for (const Object* root : Roots()) {
            if (T* found = root->GetInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<T*> found;
        for (const Object* root : Roots()) root->Collect(found, includeInactive);
        return found;
    }

private:
    friend class Engine;

    static void Open();
    static void Close();
    static void LoadPending();
    static void LoadNow(const std::string& name, LoadMode mode);
    static void UnloadFrom(std::size_t first);
    static Object& AddRoot(std::string name);
};

}  // namespace brisquel
