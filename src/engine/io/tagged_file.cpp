/*
 * Loads a JSON object into a map of typed values and writes the whole map back on a change. The
 * constructor fills the map once, the getters answer from memory, and `Set` updates it before
 * replacing the file. Two objects on one path don't see each other's changes, and the later `Set`
 * overwrites the earlier one's.
 */
#include "engine/io/tagged_file.h"

#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace brisquel {

using Json = nlohmann::json;

TaggedFile::TaggedFile(std::filesystem::path path, Links links) : _path(std::move(path)) {
    // A missing file becomes empty text, which parses to a discarded value rather than an object.
    const Json root = Json::parse(ReadFile(_path, links).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return;
    // Fractions, nulls, arrays and nested objects are skipped, so the next `Set` drops them from
    // the file.
    for (const auto& [tag, value] : root.items()) {
        if (value.is_boolean()) _values[tag] = value.get<bool>();
        if (value.is_number_integer()) _values[tag] = value.get<std::int64_t>();
        if (value.is_string()) _values[tag] = value.get<std::string>();
    }
}

TaggedFile TaggedFile::Preferences() {
    return TaggedFile(Folders::Data() / "preferences.json");
}

TaggedFile TaggedFile::SaveData() {
    return TaggedFile(Folders::Data() / "save-data.json");
}

template <class T>
std::optional<T> TaggedFile::Get(std::string_view tag) const {
    const auto found = _values.find(tag);
    if (found == _values.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
}

std::optional<bool> TaggedFile::GetBool(std::string_view tag) const {
    return Get<bool>(tag);
}

std::optional<std::int64_t> TaggedFile::GetInt(std::string_view tag) const {
    return Get<std::int64_t>(tag);
}

std::optional<std::string> TaggedFile::GetString(std::string_view tag) const {
    return Get<std::string>(tag);
}

bool TaggedFile::Set(std::string_view tag, Value value) {
    // The new value stays in memory even when the write below fails.
    _values.insert_or_assign(std::string(tag), std::move(value));
    Json root = Json::object();
    for (const auto& entry : _values) {
        std::visit([&](const auto& held) { root[entry.first] = held; }, entry.second);
    }
    // Invalid UTF-8 becomes replacement characters, since `dump` would otherwise throw.
    return ReplaceFile(_path, root.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

}  // namespace brisquel
