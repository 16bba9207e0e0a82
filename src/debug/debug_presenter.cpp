/*
 * Opens and closes the developer menu's pages, from its button and from keys. `Start` initialises
 * the main menu, which gives each page the same root; the pages build their lists under it, so its
 * child count tells whether one is open.
 */
#include "debug/debug_presenter.h"

#include "engine/host/input.h"
#include "engine/ui/button.h"
#include "framework/constants.h"

namespace brisquel::DebugMenu {

void Menu::Hide() {
    if (_list) _list->Close();
}

DebugListView& Menu::CreateList() {
    _list = Instantiate<DebugListView>(TemplatePath(DebugListView::TemplateName), {.parent = _root.Get()});
    return *_list;
}

void MainMenu::Init() {
    for (const Ref<Menu>& page : _menus) page->SetRoot(Root());
    _debugMenuBtn->Clicked().Subscribe(*this, [this] { Show(); });
}

void MainMenu::Show() {
    DebugListView& list = CreateList();
    for (const Ref<Menu>& page : _menus) list.AddMenu(page->Title(), [page] { page->Show(); });
}

void DebugPresenter::Start() {
    _mainMenu = GetObject().Get<MainMenu>();
    _mainMenu->Init();
}

// The input reports no keys while a text is being typed.
void DebugPresenter::Update() {
    _canvas->SetActive(Scenes::ActiveName() != GlobalSceneName::Loading);
    if (!_canvas->IsActiveSelf()) return _mainMenu->Root().DestroyChildren();

    // '1' gives index 0 and '9' gives 8; ':' follows '9' in ASCII and gives 9. `OpenPage` drops an
    // index outside the list, and opens nothing while another list is up.
    for (const Key key : Input::PressedKeys()) OpenPage(static_cast<int>(key) - '1');
    if (Input::WasKeyPressed(Key::Space) && _mainMenu->Root().ChildCount() > 0) _mainMenu->Root().Child(0).Destroy();
    if (Input::WasKeyPressed(Key{'r'})) Scenes::Load(Scenes::ActiveName());
}

void DebugPresenter::OpenPage(int index) {
    const auto& pages = _mainMenu->Menus();
    if (index >= 0 && index < std::ssize(pages) && _mainMenu->Root().ChildCount() == 0) pages[index]->Show();
}

}  // namespace brisquel::DebugMenu
