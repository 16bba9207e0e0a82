#pragma once

#include "engine/ui/text_field.h"

// Each of these leaves the control with exactly one handler, the one given last, for as long as `owner` lives.
namespace brisquel {

namespace ButtonExtension {
void OnClick(Button& button, const Owner& owner, std::function<void()> callback);
}  // namespace ButtonExtension

namespace InputFieldExtension {
void OnEndEdit(TextField& field, const Owner& owner, std::function<void(const std::string&)> callback);
void OnValueChanged(TextField& field, const Owner& owner, std::function<void(const std::string&)> callback);
}  // namespace InputFieldExtension

}  // namespace brisquel
