#include "framework/kd_util.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>

namespace brisquel::KDUtil {
namespace {

constexpr Color Transparent{0, 0, 0, 0};
constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"black", 0x000000}, {"white", 0xFFFFFF},   {"grey", 0x808080},   {"silver", 0xC0C0C0}, {"red", 0xFF0000},
    {"green", 0x008000}, {"lime", 0x00FF00},    {"blue", 0x0000FF},   {"navy", 0x000080},   {"yellow", 0xFFFF00},
    {"cyan", 0x00FFFF},  {"magenta", 0xFF00FF}, {"orange", 0xFFA500}, {"purple", 0x800080}, {"brown", 0xA52A2A}};

Color ParseHexColor(std::string_view digits) {
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, bits, 16).ptr != end) return Transparent;
    if (digits.size() == 6) return Color::Hex(bits);
    if (digits.size() == 8) return Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
    return Transparent;
}

}  // namespace

Color GetColorFromCode(std::string_view code) {
    if (code.starts_with('#')) return ParseHexColor(code.substr(1));
    for (const auto& [name, rgb] : NamedColors) {
        if (code == name) return Color::Hex(rgb);
    }
    return Transparent;
}

std::string GetRGBHexFromColor(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

int ToByte(float channel) {
    return TruncateToInt(std::clamp(channel, 0.0f, 1.0f) * 255);
}

Object* GetNearObject(const std::vector<Object*>& candidates, const Object& own, bool includeOwn) {
    Object* nearest = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (Object* candidate : candidates) {
        if (candidate == &own && !includeOwn) continue;
        const float distance = glm::distance(candidate->Position(), own.Position());
        if (distance >= shortest) continue;
        shortest = distance;
        nearest = candidate;
    }
    return nearest;
}

Object* GetNearObject(const Object& parent, const Object& own, bool includeOwn) {
    return GetNearObject(parent.Children(), own, includeOwn);
}

}  // namespace brisquel::KDUtil
