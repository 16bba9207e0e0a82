#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/files.h"

namespace brisquel {

/// A small file of named values, read when the object is made. A missing or damaged file holds no values, and a
/// value of another type than the one asked for counts as absent.
class TaggedFile {
public:
    using Value = std::variant<bool, std::int64_t, std::string>;

    /// A file that the game writes is never read through a link, just as `Set` never writes through one; one that
    /// the game only reads, such as a packaged file, may be reached through a link.
    explicit TaggedFile(std::filesystem::path path, Links links = Links::Refuse);

    /// The two files of the data folder.
    static TaggedFile Preferences();
    static TaggedFile SaveData();

    std::optional<bool> GetBool(std::string_view tag) const;
    std::optional<std::int64_t> GetInt(std::string_view tag) const;
    std::optional<std::string> GetString(std::string_view tag) const;

    /// Writes the file at once. False when that failed, which leaves the old file whole.
    bool Set(std::string_view tag, Value value);

private:
    template <class T>
    std::optional<T> Get(std::string_view tag) const;

    std::filesystem::path _path;
    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace brisquel
