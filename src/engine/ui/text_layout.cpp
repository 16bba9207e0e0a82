/*
 * Sets text into a box: reads tags into colours for the letters, breaks the letters into lines,
 * and shrinks the font until they fit. Lines are measured in ems, so each attempt divides the
 * box's width by the font size and breaks the text afresh; `Place` then turns the accepted lines
 * into positions. Lines refer to letters by index, so no letter may be removed before `Place` is
 * done.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/core/color_code.h"
#include "engine/core/utf8.h"
#include "engine/ui/paint/font.h"

namespace brisquel {
namespace {

constexpr float ShrinkStep = 0.95f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// Keeps a text from wrapping or shrinking in a box that was measured from it.
constexpr float Slack = 1.001f;
constexpr std::u32string_view OpeningTag = U"<color=";
constexpr std::u32string_view ClosingTag = U"</color>";
constexpr std::size_t MaxTagLength = 20;

/// Letters `first` up to `last`; the width is in ems.
struct Line {
    std::size_t first = 0;
    std::size_t last = 0;
    float width = 0;
};

struct Lines {
    std::vector<Line> lines;
    /// In ems, outline included.
    Vec2 extent;
    // Set when a line had to be cut where no break is allowed. `LayOutText` then tries a smaller
    // size first.
    bool splitsWord = false;
};

/// Applies the tag that `rest` begins with, and returns its length; 0 when there is none.
std::size_t ReadTag(std::u32string_view rest, std::vector<Color>& colors) {
    // A closing tag with no colour open is not a tag, and stays in the text as letters.
    if (rest.starts_with(ClosingTag) && !colors.empty()) {
        colors.pop_back();
        return ClosingTag.size();
    }
    if (!rest.starts_with(OpeningTag)) return 0;
    // The closing bracket must be among the first 20 characters. With 7 taken by the opening, a
    // code has at most 12.
    const std::size_t end = rest.substr(0, MaxTagLength).find('>');
    if (end == rest.npos) return 0;
    const std::string code = EncodeUtf8(rest.substr(OpeningTag.size(), end - OpeningTag.size()));
    const auto color = ParseColorCode(code);
    if (!color) return 0;
    colors.push_back(*color);
    return end + 1;
}

std::vector<Letter> ReadLetters(std::string_view text, bool hasTags) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<Letter> letters;
    // A stack, so that closing an inner tag brings back the colour around it.
    std::vector<Color> colors;
    for (std::u32string_view rest = codes; !rest.empty();) {
        const std::size_t tagLength = hasTags ? ReadTag(rest, colors) : 0;
        if (tagLength == 0) letters.push_back({rest[0], colors.empty() ? std::nullopt : std::optional(colors.back())});
        rest.remove_prefix(std::max<std::size_t>(tagLength, 1));
    }
    return letters;
}

/// Japanese breaks between any two characters, except before those that may not begin a line.
bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst = U" 、。，．！？）」』ーっゃゅょッャュョ";
    const auto isWide = [](char32_t code) { return code >= 0x3000 && code < ReplacementMark; };
    // A break falls after a run of spaces, never before one, so the spaces stay at the end of the
    // upper line.
    return NeverFirst.find(after) == NeverFirst.npos && (before == ' ' || isWide(before) || isWide(after));
}

/// Adds the line that starts at letter `first`, and returns where the next one starts.
std::size_t TakeLine(const std::vector<Letter>& letters, std::size_t first, float maxWidth, Lines& result) {
    Line line{first, first};
    Line upToBreak = line;
    float pen = 0;
    for (; line.last < letters.size() && letters[line.last].code != '\n'; ++line.last) {
        const char32_t code = letters[line.last].code;
        // Remembers the line as it stood before this letter, in case a later one overflows.
        if (line.last > first && CanBreakBetween(letters[line.last - 1].code, code)) upToBreak = line;
        pen += Font::Advance(code);
        // Spaces move the pen but don't widen the line or overflow it, so those at its end don't
        // disturb the alignment.
        if (code == ' ') continue;
        // With letters 1 em wide and a limit of 3, "aa bb" overflows at the first b: the line is
        // "aa " with width 2, and the next starts at index 3. A line takes at least one letter
        // however narrow the box, or the loop in `BreakLines` would not end.
        if (pen > maxWidth && line.last > first) {
            result.splitsWord |= upToBreak.last == first;
            return result.lines.emplace_back(upToBreak.last == first ? line : upToBreak).last;
        }
        line.width = pen;
    }
    // Steps over the line feed, or past the end of the text, which stops `BreakLines`.
    return result.lines.emplace_back(line).last + 1;
}

Lines BreakLines(const std::vector<Letter>& letters, const TextStyle& style, float boxEms) {
    const float maxWidth = style.wraps ? boxEms - 2 * style.outline : Unlimited;
    Lines result;
    // `<=` gives an empty text one line, and a text that ends in a line feed an empty last one.
    for (std::size_t next = 0; next <= letters.size();) next = TakeLine(letters, next, maxWidth, result);
    result.extent = {std::ranges::max(result.lines, {}, &Line::width).width + 2 * style.outline,
                     static_cast<float>(result.lines.size()) * style.lineHeight};
    return result;
}

void Place(TextLayout& layout, const Lines& lines, const TextStyle& style, const Area& box) {
    const float em = layout.fontSize;
    const Vec2 corner = box.At(style.align) - lines.extent * em * style.align;
    layout.bounds = {corner, corner + lines.extent * em};
    // Capitals and digits are what looks centred in a line.
    float baseline = layout.bounds.max.y - (style.lineHeight + Font::CapHeight) / 2 * em;
    for (const Line& line : lines.lines) {
        // The line's share of the spare width: a line of 6 ems in an extent of 10, centred and
        // without outline, starts 2 ems in.
        const float indent = style.outline + (lines.extent.x - 2 * style.outline - line.width) * style.align.x;
        // Set for empty lines too, so `end` is valid for a text without letters.
        layout.end = {corner.x + indent * em, baseline};
        for (std::size_t i = line.first; i < line.last; ++i) {
            layout.letters[i].position = layout.end;
            layout.end.x += Font::Advance(layout.letters[i].code) * em;
        }
        baseline -= style.lineHeight * em;
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Area& box) {
    TextLayout layout{.letters = ReadLetters(text, style.hasTags), .fontSize = style.size};
    const Vec2 room =
        Vec2(box.Size().x > 0 ? box.Size().x : Unlimited, box.Size().y > 0 ? box.Size().y : Unlimited) * Slack;
    // With size 32 and a `minScale` of 0.4, the sizes tried are 32, 30.4, 28.88 and so on, down to
    // 12.8.
    const float minSize = style.size * style.minScale;
    for (;; layout.fontSize = std::max(minSize, layout.fontSize * ShrinkStep)) {
        const Lines lines = BreakLines(layout.letters, style, room.x / layout.fontSize);
        // The leading above the first line and below the last may hang out of the box.
        const Vec2 needed = (lines.extent - Vec2(0, style.lineHeight - 1)) * layout.fontSize;
        const bool fits = needed.x <= room.x && needed.y <= room.y && !lines.splitsWord;
        // At the smallest size the text is accepted even if it doesn't fit, and may then reach out
        // of the box.
        if (!fits && layout.fontSize > minSize) continue;
        Place(layout, lines, style, box);
        // Spaces and control characters have done their part in the spacing and leave nothing to
        // draw.
        std::erase_if(layout.letters, [](const Letter& letter) { return letter.code <= ' '; });
        return layout;
    }
}

std::string PlainText(std::string_view text, const TextStyle& style) {
    std::u32string codes;
    for (const Letter& letter : ReadLetters(text, style.hasTags)) codes += letter.code;
    return EncodeUtf8(codes);
}

}  // namespace brisquel
