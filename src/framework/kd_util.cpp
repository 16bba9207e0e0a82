/*
 * Turns colours to and from text codes, and finds the nearest object in a list or among a parent's
 * children; both searches end in the same scan.
 */
#include "framework/kd_util.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/color_code.h"

namespace brisquel::KDUtil {

Color GetColorFromCode(std::string_view code) {
    return ParseColorCode(code).value_or(Color{0, 0, 0, 0});
}

std::string GetRGBHexFromColor(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

int ToByte(float channel) {
    // Clamping comes first so that each channel fits two hex digits: 0.5 gives 127, and 1.7 gives
    // 255 rather than 433.
    return TruncateToInt(std::clamp(channel, 0.0f, 1.0f) * 255);
}

Object* GetNearObject(const std::vector<Object*>& candidates, const Object& own, bool includeOwn) {
    Object* nearest = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (Object* candidate : candidates) {
        if (candidate == &own && !includeOwn) continue;
        const float distance = glm::distance(candidate->Position(), own.Position());
        // On a tie the earlier candidate stays.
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
