#pragma once

#include <string>

#include "engine/ui/button.h"

namespace brisquel {

class Text;
struct InputEvent;

struct TextFieldDef {
    /// Shows the value.
    Ref<Text> label;
    /// Shown while the value is empty; may be null.
    Ref<Object> placeholder;
    /// In characters. Like `isInteger`, it limits only what is typed.
    int maxLength = 64;
    /// Takes only digits and a leading minus.
    bool isInteger = false;
};

/// One line of text to edit. A click gives it the focus; Enter, Escape, a press elsewhere or being hidden end the edit.
class TextField final : public Button {
public:
    explicit TextField(const TextFieldDef& def) : _def(def) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    Subject<const std::string&>& ValueChanged() { return _valueChanged; }
    Subject<const std::string&>& EditEnded() { return _editEnded; }

    /// Does nothing while the field is hidden.
    void Focus();
    void EndEdit();
    /// Null when no field has the focus.
    static TextField* Focused() { return _focused.Get(); }

private:
    friend class Pointer;

    void OnAttach() override;
    void OnDisable() override { EndEdit(); }
    void OnClick() override;
    void Handle(const InputEvent& event);
    bool Accepts(char32_t code, std::size_t length) const;
    void Show();

    TextFieldDef _def;
    std::string _text;
    Subject<const std::string&> _valueChanged;
    Subject<const std::string&> _editEnded;
    static inline Ref<TextField> _focused;
};

}  // namespace brisquel
