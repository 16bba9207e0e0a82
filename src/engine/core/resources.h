#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace brisquel {

/// What `content/` offers the game by resource path, one registry for each type (templates, materials, ...).
/// A path is only ever a key here, so none can reach outside the game. Entries keep their addresses.
template <class T>
class Resources {
public:
    using Registry = std::map<std::string, T, std::less<>>;

    /// Replaces what the path held before.
    static void Register(std::string path, T resource) {
        Entries().insert_or_assign(std::move(path), std::move(resource));
    }

    /// Null for an unknown path.
    static const T* Find(std::string_view path) {
        const auto found = Entries().find(path);
        return found == Entries().end() ? nullptr : &found->second;
    }

    static const Registry& All() { return Entries(); }

private:
    static Registry& Entries() {
        static Registry entries;
        return entries;
    }
};

}  // namespace brisquel
