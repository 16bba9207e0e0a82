#include "sdk/desktop/event_log.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace brisquel::EventLog {
namespace {

using Json = nlohmann::ordered_json;

void KeepWithinBounds() {
    std::error_code error;
    if (std::filesystem::file_size(Path(), error) <= MaxBytes || error) return;

    const std::string log = ReadFile(Path()).value_or("");
    const std::size_t lineEnd = log.find('\n', log.size() - MaxBytes / 2);
    std::ignore = ReplaceFile(Path(), lineEnd == std::string::npos ? "" : log.substr(lineEnd + 1));
}

}  // namespace

std::filesystem::path Path() {
    return Folders::Data() / "events.jsonl";
}

void Write(std::string_view sdk, std::string_view name, std::optional<std::string> value) {
    Json event{{"sdk", sdk}, {"name", name}};
    if (value) event["value"] = *value;
    std::ofstream(Path(), std::ios::app) << event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    KeepWithinBounds();
}

}  // namespace brisquel::EventLog
