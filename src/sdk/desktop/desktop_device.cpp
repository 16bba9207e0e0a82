/*
 * Answers questions about the machine from the environment, the kernel and system files, and keeps
 * an advertising id between runs. The readers of system facts ask afresh on every call and cache
 * nothing. Addresses to open go to the event log first, and reach the desktop only past two
 * checks.
 */
#include "sdk/desktop/desktop_device.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/io/tagged_file.h"
#include "sdk/desktop/event_log.h"
#include "sdk/desktop/time_zone_files.h"

namespace brisquel {
namespace {

constexpr char AdvertisingIdKey[] = "AdvertisingId";

// A file that is absent or unreadable gives an empty string, which `Model` takes as its cue to
// fall back.
std::string FirstLineOf(const std::filesystem::path& file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

// Eight groups of four hex digits, laid out 8-4-4-4-12 like a UUID, though every digit is random.
std::string RandomId() {
    std::random_device random;
    // The mask keeps 16 bits and the format pads with zeros, so a group is exactly four digits:
    // 0x2A becomes "002a".
    const auto group = [&random] { return fmt::format("{:04x}", random() & 0xFFFF); };
    return fmt::format("{}{}-{}-{}-{}-{}{}{}", group(), group(), group(), group(), group(), group(), group(), group());
}

}  // namespace

std::string DesktopDevice::TimeZoneId(std::span<const std::string_view> preferred) const {
    const char* chosen = std::getenv("TZ");
    // TZ overrides the system's setting, so `preferred` counts only when it is not set.
    return chosen ? TimeZoneFiles::IdOf(chosen) : TimeZoneFiles::SystemId(_systemRoot, preferred);
}

std::string DesktopDevice::OperatingSystem() const {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

std::string DesktopDevice::Model() const {
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    return product.empty() ? System().machine : product;
}

std::string DesktopDevice::AdvertisingId() {
    TaggedFile preferences = TaggedFile::Preferences();
    // An id that is already stored wins; making a new one here would change the id between runs.
    if (const auto kept = preferences.GetString(AdvertisingIdKey)) return *kept;
    std::string id = RandomId();
    preferences.Set(AdvertisingIdKey, id);
    return id;
}

void DesktopDevice::OpenUrl(const std::string& url) {
    EventLog::Write("url", url);
    // Addresses come from downloaded tables, and the desktop would as readily open a local file or a program.
    const bool isWebOrMail = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (_isLive && isWebOrMail) SDL_OpenURL(url.c_str());
}

}  // namespace brisquel
