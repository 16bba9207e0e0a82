#include "engine/ui/text_field.h"

#include <utility>

#include "engine/core/utf8.h"
#include "engine/host/input.h"
#include "engine/ui/paint/font.h"
#include "engine/ui/text.h"

namespace brisquel {
namespace {

/// Controls, and the marks that reorder or isolate a run: either could make a name show other text than it holds.
bool IsHiddenMark(char32_t code) {
    const bool isControl = code < ' ' || (code >= 0x7F && code <= 0x9F);
    const bool isDirectionMark = (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
    return isControl || isDirectionMark;
}

/// Joiners, variation selectors, skin tones and tags only shape their neighbours, which these faces don't do: alone,
/// each would be drawn as a mark of its own.
bool IsShapingMark(char32_t code) {
    const bool isJoinerOrMark = (code >= 0x200B && code <= 0x200F) || (code >= 0x2060 && code <= 0x2064);
    const bool isSelector = (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0xE0100 && code <= 0xE01EF);
    const bool isModifierOrTag = (code >= 0x1F3FB && code <= 0x1F3FF) || (code >= 0xE0000 && code <= 0xE007F);
    return isJoinerOrMark || isSelector || isModifierOrTag || code == 0xFEFF;
}

}  // namespace

void TextField::SetText(std::string text) {
    if (text == _text) return;
    _text = text;
    Show();
    _valueChanged.Emit(text);
}

void TextField::Focus() {
    if (!IsLive() || Focused() == this) return;
    if (_focused) _focused->EndEdit();
    _focused = this;
    Input::SetTyping(true);
    Show();
}

void TextField::EndEdit() {
    if (Focused() != this) return;
    _focused = nullptr;
    Input::SetTyping(false);
    Show();
    _editEnded.Emit(std::string(_text));
}

void TextField::OnAttach() {
    Button::OnAttach();
    if (!_def.label) return;
    TextStyle style = _def.label->Style();
    style.hasTags = false;
    _def.label->SetStyle(style);
    Show();
}

void TextField::OnClick() {
    Focus();
    Button::OnClick();
}

void TextField::Handle(const InputEvent& event) {
    const bool isKey = event.type == InputEvent::Type::KeyDown;
    if (isKey && (event.key == Key::Enter || event.key == Key::Escape)) return EndEdit();

    std::u32string codes = DecodeUtf8(_text);
    if (isKey && event.key == Key::Backspace && !codes.empty()) codes.pop_back();
    for (const char32_t code : DecodeUtf8(event.text)) {
        if (Accepts(code, codes.size())) codes += code;
    }
    SetText(EncodeUtf8(codes));
}

bool TextField::Accepts(char32_t code, std::size_t length) const {
    // What can't be drawn stays out, so that a name never shows a replacement box.
    const bool isDrawn = !IsHiddenMark(code) && !IsShapingMark(code) && Font::Has(code);
    if (!isDrawn || std::cmp_greater_equal(length, _def.maxLength)) return false;
    return !_def.isInteger || (code >= '0' && code <= '9') || (code == '-' && length == 0);
}

void TextField::Show() {
    if (_def.placeholder) _def.placeholder->SetActive(_text.empty() && Focused() != this);
    if (!_def.label) return;
    _def.label->SetText(_text);
    _def.label->SetCaretShown(Focused() == this);
}

}  // namespace brisquel
