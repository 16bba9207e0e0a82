/*
 * Owns the loaded scenes as a list of root objects: the lasting one first, the active one second,
 * additive ones after them. `Load` only checks and queues a name; `LoadPending` later unloads,
 * builds and announces. `Open` must come first, since the other code counts on the first two
 * roots.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <chrono>

#include "engine/scene/lifecycle.h"

namespace brisquel {
namespace {

// A type of its own gives scenes a registry apart from `Templates`, which is keyed on the bare
// `Template` type.
struct SceneRecipe {
    Template build;
};

struct Request {
    std::string name;
    LoadMode mode;
};

constexpr std::size_t LastingIndex = 0;
constexpr std::size_t ActiveIndex = 1;

std::vector<std::unique_ptr<Object>> roots;
std::vector<Request> requests;
double lastLoadMs = 0;

int CountBelow(const Object& object) {
    int count = object.ChildCount();
    for (int i = 0; i < object.ChildCount(); ++i) count += CountBelow(object.Child(i));
    return count;
}

}  // namespace

void Scenes::Register(std::string name, Template recipe) {
    Resources<SceneRecipe>::Register(std::move(name), {std::move(recipe)});
}

bool Scenes::Load(std::string_view name, LoadMode mode) {
    if (!Resources<SceneRecipe>::Find(name)) return false;
    if (mode == LoadMode::Single) requests.clear();
    // A name already queued is not added again and keeps its first mode: a single load of A
    // followed by an additive one stays single. The call still returns true.
    if (std::ranges::count(requests, name, &Request::name) == 0) requests.push_back({std::string(name), mode});
    return true;
}

bool Scenes::IsLoading() {
    return !requests.empty();
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::any_of(roots, [name](const auto& root) { return root->Name() == name; });
}

Object& Scenes::Newest() {
    return *roots.back();
}

Subject<const std::string&>& Scenes::Loaded() {
    static Subject<const std::string&> loaded;
    return loaded;
}

double Scenes::LastLoadMs() {
    return lastLoadMs;
}

void Scenes::KeepAcrossLoads(Object& object) {
    object.SetParent(roots[LastingIndex].get());
}

Object& Scenes::Active() {
    // `at` throws when there is no active root, as before `Open` or while a single load has
    // removed the old one.
    return *roots.at(ActiveIndex);
}

std::vector<Object*> Scenes::Roots() {
    std::vector<Object*> all;
    all.reserve(roots.size());
    for (const auto& root : roots) all.push_back(root.get());
    return all;
}

int Scenes::ObjectCount() {
    int count = 0;
    for (const auto& root : roots) count += CountBelow(*root);
    return count;
}

void Scenes::Open() {
    // The lasting scene, then an unnamed active one, so that objects can be created before the
    // first load. The first single load replaces the second root.
    AddRoot("");
    AddRoot("");
}

void Scenes::Close() {
    UnloadFrom(LastingIndex);
    // Cleared last, because farewells during the unloading may have asked for further loads.
    requests.clear();
}

void Scenes::LoadPending() {
    // Takes the whole list at once, so a load requested by a waking component or a listener waits
    // for the next call.
    for (const auto& [name, mode] : std::exchange(requests, {})) {
        const auto start = std::chrono::steady_clock::now();
        LoadNow(name, mode);
        lastLoadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        Loaded().Emit(name);
    }
}

void Scenes::LoadNow(const std::string& name, LoadMode mode) {
    if (mode == LoadMode::Single) UnloadFrom(ActiveIndex);
    // Opened after the unloading and closed on return, so components have woken before `Loaded` is
    // emitted, unless an outer assembly is open. After a single load's unloading one root is left,
    // so the new one takes the active index.
    const Assembly assembly;
    Resources<SceneRecipe>::Find(name)->build(AddRoot(name));
}

void Scenes::UnloadFrom(std::size_t first) {
    // All the scenes are retired, newest first, before any is freed, so a farewell in one can
    // still reach objects in another.
    for (std::size_t i = roots.size(); i > first; --i) Lifecycle::Retire(*roots[i - 1]);
    while (roots.size() > first) {
        // Taken out of the list first: a destructor may search the scenes.
        const auto root = std::move(roots.back());
        roots.pop_back();
    }
}

Object& Scenes::AddRoot(std::string name) {
    return *roots.emplace_back(std::make_unique<Object>(Object::Key(), std::move(name)));
}

}  // namespace brisquel
