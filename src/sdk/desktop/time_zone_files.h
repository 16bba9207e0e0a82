#pragma once

#include <filesystem>
#include <string>

/// Where a Linux system keeps the id of a time zone.
namespace brisquel::TimeZoneFiles {

/// A zone as `TZ` names it: by its id, or by the path of its file, either of them with or without a leading colon.
std::string IdOf(std::string name);

/// The system's own zone, under that root folder: the zone file that `etc/localtime` links to, else the first line
/// of `etc/timezone`, else the zone file whose bytes `etc/localtime` repeats, as where it was copied and not linked.
/// Empty when nothing tells.
std::string SystemId(const std::filesystem::path& root);

}  // namespace brisquel::TimeZoneFiles
