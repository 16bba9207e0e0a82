#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// `events.jsonl` in the data folder: what the SDKs were told, a line each.
namespace brisquel::EventLog {

/// When the file grows beyond this, its older half goes.
inline constexpr std::size_t MaxBytes = std::size_t{1} << 20;

std::filesystem::path Path();
/// Appends `{"sdk":...,"name":...}` at once, with a "value" if there is one.
void Write(std::string_view sdk, std::string_view name, std::optional<std::string> value = std::nullopt);

}  // namespace brisquel::EventLog
