#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/area.h"

namespace brisquel {

struct TextStyle {
    /// The font's em, in the units of what shows the text.
    float size = 32;
    Color color;
    /// The outline's width and how much further it reaches downwards, as fractions of the size.
    float outline = 0;
    float drop = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 align = Anchor::Center;
    /// From one baseline to the next, as a fraction of the size.
    float lineHeight = 1.2f;
    bool wraps = false;
    /// A text too large for its box shrinks, down to this fraction of the size; 1 never shrinks.
    float minScale = 0.4f;
    /// Whether `<color=CODE>` and `</color>` colour what they enclose. Off for what a player has typed.
    bool hasTags = true;
};

struct Letter {
    char32_t code;
    /// Set inside a colour tag.
    std::optional<Color> color;
    /// Of its baseline's left end.
    Vec2 position;
};

/// A text set into a box.
struct TextLayout {
    std::vector<Letter> letters;
    /// After shrinking.
    float fontSize = 0;
    Area bounds;
    /// Where the next letter would go.
    Vec2 end;
};

/// A side of the box that has no length sets no limit. Needs the font, but no window.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Area& box);
/// As a reader sees it: without tags, and with a replacement mark for what is not UTF-8.
std::string PlainText(std::string_view text, const TextStyle& style);

}  // namespace brisquel
