#include "sdk/desktop/event_log.h"

#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace brisquel::EventLog {
namespace {

using Json = nlohmann::ordered_json;

/// Reads only the half that stays, however large the file has grown meanwhile.
void KeepWithinBounds(std::uintmax_t size) {
    if (size <= MaxBytes) return;
    const std::string kept = ReadFileTail(Path(), MaxBytes / 2, Links::Refuse).value_or("");
    const std::size_t lineEnd = kept.find('\n');
    std::ignore = ReplaceFile(Path(), lineEnd == std::string::npos ? "" : kept.substr(lineEnd + 1));
}

}  // namespace

std::filesystem::path Path() {
    return Folders::Data() / "events.jsonl";
}

void Write(std::string_view sdk, std::string_view name, std::optional<std::string> value) {
    Json event{{"sdk", sdk}, {"name", name}};
    if (value) event["value"] = *value;
    // Anything but a regular file by that name, such as a link, takes no events.
    const auto size = AppendToFile(Path(), event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    if (size) KeepWithinBounds(*size);
}

}  // namespace brisquel::EventLog
