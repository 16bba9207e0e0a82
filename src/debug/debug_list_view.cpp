/*
 * Builds the rows of a developer menu page and wires their clicks. `DebugListView` instantiates
 * each row under the scroll view's content, then hands it a caption and an action. The actions of
 * plain, number and plus/minus rows are wrapped so that the list closes after they run, while
 * those of toggles are passed on unwrapped and leave it open.
 */
#include "debug/debug_list_view.h"

#include <fmt/format.h>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/kd_resource.h"
#include "framework/numbers.h"

namespace brisquel::DebugMenu {

std::string TemplatePath(std::string_view name) {
    return KDResource::Path(fmt::format("{}/{}", ResourcesData::Debug, name));
}

void DebugItem::Init(std::string title, Action action) {
    SetTitle(std::move(title));
    if (action) _button->Clicked().Subscribe(*this, std::move(action));
}

void DebugItem::SetTitle(std::string title, ColorEnum color) {
    _title->SetText(std::move(title));
    _title->SetColor(color == ColorEnum::Green ? Color{0, 1, 0, 1} : Color());
}

void DebugToggleItem::Init(std::string title, std::function<void(bool)> action, bool isOn) {
    _toggle->SetOn(isOn);
    // Subscribed after the starting state is set, so that assignment is made before the action is
    // attached.
    _toggle->Value().OnChange(*this, std::move(action));
    DebugItem::Init(std::move(title), [this] { _toggle->SetOn(!_toggle->IsOn()); });
}

void DebugInputFIeldItem::Init(std::string title, std::function<void(int)> action) {
    DebugItem::Init(std::move(title), [this, action = std::move(action)] {
        // The text is parsed at the click. Without a number the action is not called, and since
        // closing is part of the wrapped action, the list stays open too.
        if (const std::optional<int> number = ParseInt(_input->GetText())) action(*number);
    });
}

void DebugChangeValueItem::Init(std::string title, const std::function<void(bool)>& action) {
    SetTitle(std::move(title));
    _plusBtn->Clicked().Subscribe(*this, [action] { action(true); });
    _minusBtn->Clicked().Subscribe(*this, [action] { action(false); });
}

template <class Item>
Item& DebugListView::Create() {
    // The template is chosen by the static type: a row type that did not redeclare `TemplateName`
    // would inherit "DebugItem" and get that template.
    return *Instantiate<Item>(TemplatePath(Item::TemplateName), {.parent = &_scrollView->Content().GetObject()});
}

template <class... Arguments>
std::function<void(Arguments...)> DebugListView::ThenClose(std::function<void(Arguments...)> action) {
    // The wrapper is never empty, even around an empty action, so an entry added without one still
    // closes the list when pressed.
    return [this, action = std::move(action)](Arguments... arguments) {
        if (action) action(arguments...);
        Close();
    };
}

void DebugListView::Awake() {
    _closeBtn->Clicked().Subscribe(*this, [this] { Close(); });
}

void DebugListView::AddMenu(std::string title, Action action) {
    Create<DebugItem>().Init(std::move(title), [this, action = std::move(action)] {
        Close();
        action();
    });
}

DebugItem& DebugListView::AddItem(std::string title, Action action) {
    DebugItem& item = Create<DebugItem>();
    item.Init(std::move(title), ThenClose(std::move(action)));
    return item;
}

void DebugListView::AddToggleItem(std::string title, std::function<void(bool)> action, bool isOn) {
    Create<DebugToggleItem>().Init(std::move(title), std::move(action), isOn);
}

void DebugListView::AddNumberItem(std::string title, std::function<void(int)> action) {
    Create<DebugInputFIeldItem>().Init(std::move(title), ThenClose(std::move(action)));
}

DebugItem& DebugListView::AddChangeValueItem(std::string title, std::function<void(bool)> action) {
    DebugChangeValueItem& item = Create<DebugChangeValueItem>();
    item.Init(std::move(title), ThenClose(std::move(action)));
    return item;
}

}  // namespace brisquel::DebugMenu
