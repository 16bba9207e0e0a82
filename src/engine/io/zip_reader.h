#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brisquel {

/// The first entry of a zip archive held in memory. Nothing when the archive is damaged or empty, or when the entry
/// unpacks to more than `maxBytes`, whatever size it claims.
std::optional<std::string> UnzipFirstEntry(std::string_view archive, std::size_t maxBytes);

}  // namespace brisquel
