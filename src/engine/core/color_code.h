#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"

namespace brisquel {

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic HTML colour name; nothing for any other text.
std::optional<Color> ParseColorCode(std::string_view code);

}  // namespace brisquel
