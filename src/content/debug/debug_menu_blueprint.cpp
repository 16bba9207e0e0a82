/*
 * Builds the developer menu and the templates for its list and four kinds of entry. AddItem lays
 * out the button and title that the entries share and keeps room at the right, where the other
 * builders put a switch, a field or two buttons. Build creates the live menu on one object: a
 * presenter with its canvas, the button that opens it and a component for each page.
 * RegisterDebugMenu has to run before a list or an entry is made from its template.
 */
#include "content/debug/debug_menu_blueprint.h"

#include "content/kit/ui_controls.h"
#include "debug/debug_pages.h"
#include "debug/debug_presenter.h"

namespace brisquel {
namespace DebugMenu {

using namespace Palette;

struct Blueprint {
    static RectDef FromRight(float x, float width) {
        // x counts leftwards from the right edge, hence the minus sign.
        return RectDef::Docked(Anchor::Right, {-x, 0}, {width, Ui::TouchSize});
    }

    /// `controlsWidth` is kept free at the right end.
    template <class Item>
    static Item& AddItem(Object& root, float controlsWidth = 0) {
        root.Add<UiRect>(RectDef::Centered({560, Ui::TouchSize}));
        Item& item = root.Add<Item>();
        // An entry is 560 wide, so a toggle that reserves 140 leaves 420 for the button.
        item._button = Ui::PushButton(root, "ItemBtn", RectDef::Stretched({.right = controlsWidth}),
                                      {.color = Navy.Lighter(0.18f), .radius = 16});
        // The title sits on the face of the button made just above, so the button has to exist
        // first.
        item._title = Ui::Label(
            Ui::FaceOf(item._button->GetObject()).GetObject(), "Title", "", RectDef::Stretched({18, 12, 4, 4}),
            {.size = 26, .align = Anchor::Left, .wraps = true, .isOutlined = false, .hasTags = false});
        return item;
    }

    static void BuildItem(Object& root) { AddItem<DebugItem>(root); }

    static void BuildToggleItem(Object& root) {
        DebugToggleItem& item = AddItem<DebugToggleItem>(root, 140);
        // The switch takes 132 of the 140 reserved, which leaves a gap of 8 to the button.
        item._toggle = Ui::Switch(root, "Toggle", FromRight(0, 132));
    }

    static void BuildInputItem(Object& root) {
        DebugInputFIeldItem& item = AddItem<DebugInputFIeldItem>(root, 180);
        // Ten characters are just enough for 2147483647.
        item._input = Ui::Field(root, "Input", FromRight(0, 170), "0", {.maxLength = 10, .isInteger = true});
    }

    static void BuildChangeValueItem(Object& root) {
        DebugChangeValueItem& item = AddItem<DebugChangeValueItem>(root, 200);
        // Counted from the right, plus covers 0 to 92 and minus 98 to 190. That leaves 6 between
        // them and 10 before the button.
        item._minusBtn =
            Ui::PushButton(root, "MinusBtn", FromRight(98, 92), {.text = "-", .color = Red, .textSize = 48});
        item._plusBtn = Ui::PushButton(root, "PlusBtn", FromRight(0, 92), {.text = "+", .textSize = 48});
    }

    static void BuildList(Object& root) {
        root.Add<RoundedRect>(RoundedRectDef{.color = Ink.WithAlpha(0.94f)});
        Ui::Label(root, "Heading", "Debug", RectDef::TopBar(Ui::TouchSize, {40, 140, Ui::Margin, 0}),
                  {.size = 44, .align = Anchor::Left});
        DebugListView& list = root.Add<DebugListView>();
        // The entries start 128 down, below the heading. The padding at the bottom lets the last
        // one scroll clear of the edge.
        list._scrollView =
            Ui::ScrollList(root, "Entries", RectDef::Stretched({.top = 128}),
                           {.spacing = Vec2(8), .padding = {.bottom = Ui::Margin}, .align = Anchor::Top});
        list._closeBtn = Ui::PushButton(root, "DebugCloseBtn",
                                        RectDef::Docked(Anchor::TopRight, Vec2(-Ui::Margin), Vec2(Ui::TouchSize)),
                                        {.icon = "Icon/Close", .color = Red});
    }

    static void Build(Object& root) {
        DebugPresenter& presenter = root.Add<DebugPresenter>();
        // The canvas comes before the button and the lists, as both are placed on it.
        presenter._canvas = Ui::NewCanvas(root, "Canvas", Ui::Order::DebugMenu);
        MainMenu& menu = root.Add<MainMenu>();
        menu._debugMenuBtn = Ui::PushButton(*presenter._canvas, "DebugMenuBtn",
                                            RectDef::Docked(Anchor::Left, {-16, 96}, Vec2(Ui::TouchSize)),
                                            {.text = "DEV", .color = Ink, .textSize = 22});
        menu.SetRoot(Ui::Node(*presenter._canvas, "Lists"));
        // The pages are added in the order written, and that is also their order in the list. Time
        // needs a ManualTimeMenu, which is added to the same object just before it and is not a
        // page in the list itself.
        menu._menus = {root.Add<Ad>(),         root.Add<Crashlytics>(), root.Add<InGame>(),
                       root.Add<MasterData>(), root.Add<Player>(),      root.Add<Time>(root.Add<ManualTimeMenu>())};
    }
};

}  // namespace DebugMenu

void RegisterDebugMenu() {
    using namespace DebugMenu;
    // The names come from the item classes themselves, so the code that asks for a template and
    // this code use the same one.
    Templates::Register(TemplatePath(DebugListView::TemplateName), Blueprint::BuildList);
    Templates::Register(TemplatePath(DebugItem::TemplateName), Blueprint::BuildItem);
    Templates::Register(TemplatePath(DebugToggleItem::TemplateName), Blueprint::BuildToggleItem);
    Templates::Register(TemplatePath(DebugInputFIeldItem::TemplateName), Blueprint::BuildInputItem);
    Templates::Register(TemplatePath(DebugChangeValueItem::TemplateName), Blueprint::BuildChangeValueItem);
}

// The menu gets a child object of its own, which keeps its components apart from the scene's.
void AddDebugMenu(Object& scene) {
    DebugMenu::Blueprint::Build(scene.AddChild("DebugMenu"));
}

}  // namespace brisquel
