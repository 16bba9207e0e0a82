#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace brisquel {

/// Which side of a text's rectangle follows the text, for use in a layout.
enum class TextFit { None, Width, Height };

/// Shows UTF-8 text within its rectangle. The graphic's colour is the letters'; the outline fades with it.
class Text final : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {}, TextFit fit = TextFit::None)
        : Graphic(style.color, false), _text(std::move(text)), _style(style), _fit(fit) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// Without colour tags.
    std::string Plain() const { return PlainText(_text, _style); }
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    /// Shows a blinking bar after the last letter.
    void SetCaretShown(bool isShown) { _showsCaret = isShown; }

    /// As it is set in the rectangle now.
    const TextLayout& Typeset() const;

private:
    void OnAttach() override;
    void Paint(const Painter& painter) const override;
    void CopyVisualTo(Object& copy) const override { CopyLookTo(copy.Add<Text>(_text, _style, _fit)); }
    void Invalidate();

    std::string _text;
    TextStyle _style;
    TextFit _fit;
    bool _showsCaret = false;
    mutable std::optional<TextLayout> _layout;
};

}  // namespace brisquel
