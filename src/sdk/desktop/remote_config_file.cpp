/*
 * Reads the configuration file into maps of strings, treating a missing or malformed file as an
 * empty one.
 */
#include "sdk/desktop/remote_config_file.h"

#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace brisquel {
namespace {

using Json = nlohmann::json;

RemoteConfigFile::Values TextsOf(const Json& object) {
    RemoteConfigFile::Values texts;
    if (!object.is_object()) return texts;
    for (const auto& [key, value] : object.items()) {
        // Other types are dropped, not converted: {"a": "1", "b": 2} keeps only "a".
        if (value.is_string()) texts[key] = value.get<std::string>();
    }
    return texts;
}

}  // namespace

RemoteConfigFile RemoteConfigFile::Read() {
    const std::string text = ReadFile(Folders::Data() / "remote-config.json", Links::Refuse).value_or("");
    // With exceptions off, bad text gives a discarded value, which the object check below turns
    // away.
    Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return {};
    // Indexing a missing key adds a null, which `TextsOf` turns into an empty map.
    return {.app = TextsOf(root["app"]), .analytics = TextsOf(root["analytics"]), .variant = TextsOf(root)["variant"]};
}

}  // namespace brisquel
