#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace brisquel {
class Button;
class ScrollView;
class Text;
class TextField;
class Toggle;
}  // namespace brisquel

namespace brisquel::DebugMenu {

using Action = std::function<void()>;

enum class ColorEnum { White, Green };

/// The full resource path of one of the menu's templates.
std::string TemplatePath(std::string_view name);

/// An entry that is one button.
class DebugItem : public Component {
public:
    static constexpr char TemplateName[] = "DebugItem";

    /// `action` may be empty.
    void Init(std::string title, Action action);
    void SetTitle(std::string title, ColorEnum color = ColorEnum::White);

private:
    friend struct Blueprint;

    Ref<Text> _title;
    Ref<Button> _button;
};

/// A click on the row flips its switch.
class DebugToggleItem final : public DebugItem {
public:
    static constexpr char TemplateName[] = "DebugToggleItem";

    void Init(std::string title, std::function<void(bool)> action, bool isOn);

private:
    friend struct Blueprint;

    Ref<Toggle> _toggle;
};

/// A click on the row passes on the whole number in its field, if there is one.
class DebugInputFIeldItem final : public DebugItem {
public:
    static constexpr char TemplateName[] = "DebugInputFIeldItem";

    void Init(std::string title, std::function<void(int)> action);

private:
    friend struct Blueprint;

    Ref<TextField> _input;
};

/// Plus passes true, minus false.
class DebugChangeValueItem final : public DebugItem {
public:
    static constexpr char TemplateName[] = "DebugChangeValueItem";

    void Init(std::string title, const std::function<void(bool)>& action);

private:
    friend struct Blueprint;

    Ref<Button> _plusBtn;
    Ref<Button> _minusBtn;
};

/// One open page. Using any entry but a toggle closes it.
class DebugListView : public Component {
public:
    static constexpr char TemplateName[] = "DebugList";

    /// Closes this list before the action, which opens another.
    void AddMenu(std::string title, Action action);
    DebugItem& AddItem(std::string title, Action action = {});
    void AddToggleItem(std::string title, std::function<void(bool)> action, bool isOn);
    void AddNumberItem(std::string title, std::function<void(int)> action);
    DebugItem& AddChangeValueItem(std::string title, std::function<void(bool)> action);
    void Close() { GetObject().Destroy(); }

private:
    friend struct Blueprint;

    void Awake() override;
    template <class Item>
    Item& Create();
    template <class... Arguments>
    std::function<void(Arguments...)> ThenClose(std::function<void(Arguments...)> action);

    Ref<ScrollView> _scrollView;
    Ref<Button> _closeBtn;
};

}  // namespace brisquel::DebugMenu
