#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

/// Where a Linux system keeps the id of a time zone.
namespace brisquel::TimeZoneFiles {

/// A zone as `TZ` names it: by its id, or by the path of its file, either of them with or without a leading colon.
std::string IdOf(std::string name);

/// The system's own zone, under that root folder: the zone file that `etc/localtime` links to, else the first line
/// of `etc/timezone`, else the zone file whose bytes `etc/localtime` repeats, as where it was copied and not linked.
/// Several ids may have those bytes, each as good as the others: then one of `preferred`, where any is, or else
/// the first by name of those that are no link, an id with an area before a bare one. Empty when nothing tells.
std::string SystemId(const std::filesystem::path& root, std::span<const std::string_view> preferred = {});

}  // namespace brisquel::TimeZoneFiles
