/*
 * Keeps the layout of a text until its string, style or rectangle changes, then makes it anew when
 * it is next painted or asked for. With a fit set, such a change also resizes one side of the
 * rectangle at once.
 */
#include "engine/ui/text.h"

#include "engine/core/time.h"
#include "engine/ui/paint/font.h"
#include "engine/ui/paint/lettering.h"

namespace brisquel {

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
    _style = style;
    SetColor(style.color);
    Invalidate();
}

const TextLayout& Text::Typeset() const {
    if (!_layout) _layout = LayOutText(_text, _style, Rect().LocalArea());
    return *_layout;
}

void Text::OnAttach() {
    Graphic::OnAttach();
    Rect().Resized().Subscribe(*this, [this] { Invalidate(); });
    Invalidate();
}

void Text::Paint(const Painter& painter) const {
    const TextLayout& layout = Typeset();
    PaintLetters(painter, layout, _style, GetColor());

    // Lit for the first 0.6 s of each second, in unscaled time.
    const bool isCaretLit = _showsCaret && std::fmod(Time::UnscaledNow(), 1.0) < 0.6;
    if (!isCaretLit) return;
    const Area bar = Area::Around({0.1f, Font::CapHeight / 2}, {0.08f, 1});
    painter.Fill({layout.end + bar.min * layout.fontSize, layout.end + bar.max * layout.fontSize}, GetColor());
}

void Text::Invalidate() {
    _layout.reset();
    if (_fit == TextFit::None) return;
    // Zero lifts the limit on the side that follows the text; the other side still counts, so
    // wrapped text gets its height from the present width.
    const Vec2 room = _fit == TextFit::Width ? Vec2(0, Rect().Height()) : Vec2(Rect().Width(), 0);
    const Vec2 needed = glm::ceil(LayOutText(_text, _style, {{}, room}).bounds.Size());
    _fit == TextFit::Width ? Rect().SetWidth(needed.x) : Rect().SetHeight(needed.y);
}

}  // namespace brisquel
