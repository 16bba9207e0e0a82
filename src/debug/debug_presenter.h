#pragma once

#include <vector>

#include "debug/debug_list_view.h"
#include "framework/kd_singleton_component.h"

namespace brisquel::DebugMenu {

/// A page of the developer menu. Showing it builds its list anew.
class Menu : public Component {
public:
    const std::string& Title() const { return _title; }
    /// What the page's list is built under.
    Object& Root() const { return *_root; }
    virtual void SetRoot(Object& root) { _root = root; }

    virtual void Show() = 0;
    void Hide();

protected:
    explicit Menu(std::string title) : _title(std::move(title)) {}

    DebugListView& CreateList();

private:
    std::string _title;
    Ref<Object> _root;
    Ref<DebugListView> _list;
};

/// The page that lists the others.
class MainMenu final : public Menu {
public:
    MainMenu() : Menu("") {}

    void Init();
    void Show() override;
    const std::vector<Ref<Menu>>& Menus() const { return _menus; }

private:
    friend struct Blueprint;

    Ref<Button> _debugMenuBtn;
    std::vector<Ref<Menu>> _menus;
};

/// Shows the menu in every scene but "Loading", and works its keys: 1 to 9 and the colon open a page, Space closes it,
/// and R loads the scene again.
class DebugPresenter : public KDSingletonComponent<DebugPresenter> {
public:
    DebugPresenter() { IsDontDestroy = true; }

private:
    friend struct Blueprint;

    void Start() override;
    void Update() override;
    void OpenPage(int index);

    Ref<Object> _canvas;
    Ref<MainMenu> _mainMenu;
};

}  // namespace brisquel::DebugMenu
