/*
 * Gives a button or text field a single handler by clearing the control's event before subscribing
 * the new one. The public functions differ in the event they pick and share `SetOnlyHandler`.
 */
#include "framework/ui_extensions.h"

namespace brisquel {
namespace {

// An empty `callback` still clears, so passing one leaves the control without a handler.
void SetOnlyHandler(auto& subject, const Owner& owner, auto callback) {
    subject.Clear();
    if (callback) subject.Subscribe(owner, std::move(callback));
}

}  // namespace

void ButtonExtension::OnClick(Button& button, const Owner& owner, std::function<void()> callback) {
    SetOnlyHandler(button.Clicked(), owner, std::move(callback));
}

void InputFieldExtension::OnEndEdit(TextField& field, const Owner& owner,
                                    std::function<void(const std::string&)> callback) {
    SetOnlyHandler(field.EditEnded(), owner, std::move(callback));
}

void InputFieldExtension::OnValueChanged(TextField& field, const Owner& owner,
                                         std::function<void(const std::string&)> callback) {
    SetOnlyHandler(field.ValueChanged(), owner, std::move(callback));
}

}  // namespace brisquel
