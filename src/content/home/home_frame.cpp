/*
 * Builds the two bars that frame every tab of the home screen. The header holds two complete
 * layouts in the same place, a plain one and one with an experience bar, both made by the same
 * function and told apart by a prefix. The footer is a row of five slots: four tabs with a
 * `FooterBtn` each, and a last one that is only a lock. Both builders fill the fields of the
 * screen classes and leave it to those what is shown when.
 */
#include "content/home/home_frame.h"

#include "content/kit/ui_controls.h"
#include "screens/outgame/shell/footer_btn.h"
#include "screens/outgame/shell/main_screen_header.h"

namespace brisquel {

using namespace Palette;

struct HeaderBlueprint {
    using Objs = MainScreenHeader::Objs;

    static constexpr float Edge = 16;

    static RectDef FromLeft(float x, Vec2 size, float y = 0) { return RectDef::Docked(Anchor::Left, {x, y}, size); }

    /// The ranking button is the avatar together with the stars beside it.
    static Objs AddLayout(Object& header, const std::string& prefix, const RectDef& stars) {
        // With the prefix "Exp" the names become "ExpObjs" and "ExpRankBtn", with an empty one
        // "Objs" and "RankBtn". Names further down repeat in both layouts, so look them up from
        // the layout's own root.
        Objs objs{.root = Ui::Node(header, prefix + "Objs")};
        objs.rankBtn = Ui::BareButton(*objs.root, prefix + "RankBtn", FromLeft(Edge, {276, 96}));
        // What is seen of the button goes on its first child, here and in `AddExpBar`.
        Object& face = objs.rankBtn->GetObject().Child(0);
        Object& frame = Ui::Panel(face, "Avatar", FromLeft(0, {88, 96}), White);
        // The larger inset at the bottom makes the picture square: 88 - 10 and 96 - 18 are both
        // 78.
        objs.playerThumbnail = Ui::Icon(frame, "Thumbnail", "", RectDef::Stretched({5, 5, 5, 13}));
        Ui::Icon(frame, "Trophy", "Icon/Trophy", RectDef::At(Anchor::BottomRight, {-10, 14}, Vec2(44)));
        objs.starText = Ui::Counter(face, "Stars", "Icon/Star", stars);

        objs.coinText = Ui::Counter(*objs.root, "Coins", "Icon/Coin", FromLeft(312, {208, 54}));
        // `Counter` hands back its text alone, so the icon is looked up by name. "Coins" must
        // match the name given in the line above.
        objs.coinPanelRectTrn = UiRect::Of(*objs.root->Find("Coins")->Find("Icon"));
        return objs;
    }

    static void AddExpBar(MainScreenHeader& header) {
        // Needs `_withExpObjs`, so it runs after that layout is built. The stars there are raised
        // by 24 and the bar is lowered by 25, which puts one above the other beside the avatar.
        Object& face = header._withExpObjs.rankBtn->GetObject().Child(0);
        // Ends at 132 + 144 = 276, the right edge of the button, as the stars do with 106 + 170.
        // The level badge reaches to 148 and so covers the first 16 of the bar.
        header._expGage = Ui::Bar(face, "Exp", FromLeft(132, {144, 28}, -25), Purple);
        Object& badge = Ui::Icon(face, "Level", "Home/LevelBadge", FromLeft(98, Vec2(50), -25)).GetObject();
        header._userLevelText = Ui::Label(badge, "Number", "", RectDef::Stretched({6, 6, 0, 0}), {.size = 22});
    }

    static MainScreenHeader& Build(Object& canvas) {
        Object& root = Ui::Node(canvas, "Header", RectDef::TopBar(HomeHeaderHeight));
        auto& header = root.Add<MainScreenHeader>();
        header._normalObjs = AddLayout(root, "", FromLeft(106, {170, 54}));
        header._withExpObjs = AddLayout(root, "Exp", FromLeft(106, {170, 42}, 24));
        AddExpBar(header);
        header._settingBtn =
            Ui::PushButton(root, "SettingBtn", RectDef::Docked(Anchor::Right, {-Edge, 0}, Vec2(Ui::TouchSize)),
                           {.icon = "Icon/Gear", .color = Blue});
        return header;
    }
};

struct FooterBlueprint {
    // Five slots make 640.
    static constexpr float SlotWidth = 128;
    static constexpr Color Ground = Color::Hex(0x1F4C9E);

    /// Slots count from the middle one.
    static Object& AddSlot(Object& footer, std::string name, float slot) {
        // Slot -2 has its centre at -256 and spans -320 to -192; slot 0 stands in the middle.
        Object& root = Ui::Node(footer, std::move(name),
                                RectDef::Docked(Anchor::Bottom, {slot * SlotWidth, 0}, {SlotWidth, HomeFooterHeight}));
        root.Add<Button>().SetGreysOut(false);
        return root;
    }

    static Object& AddLock(Object& slot) {
        return Ui::Icon(slot, "Lock", "Icon/Lock", RectDef::Centered(Vec2(58), {0, -4}), White.WithAlpha(0.85f))
            .GetObject();
    }

    static void AddTab(Object& footer, MainScreenType type, const std::string& name, std::string_view icon,
                       float slot) {
        Object& root = AddSlot(footer, name + "Tab", slot);
        auto& tab = root.Add<FooterBtn>(type);
        // Negative insets let it stick out of the slot, 16 above and 32 below: 172 high in a
        // footer of 124.
        tab._selectedBg =
            Ui::Panel(root, "Selected", RectDef::Stretched({.top = -16, .bottom = -32}), Blue.Lighter(0.12f));
        tab._icon = Ui::Icon(root, "Icon", icon, RectDef::Centered(Vec2(72), {0, -2})).Rect();
        tab._descText =
            Ui::Label(root, "Caption", name, RectDef::BottomBar(40, {6, 6, 0, 6}), {.size = 26}).GetObject();
        // Every tab has a lock from the start, switched off, so locking one later is only a matter
        // of showing it.
        tab._lockIcon = AddLock(root);
        tab._lockIcon->SetActive(false);

        // Moves the corner for both badges inwards, by 18 from the right and 14 from the top.
        Object& corner = Ui::Node(root, "Badges", RectDef::Stretched({.right = 18, .top = 14}));
        tab._normalNotiIcon = Ui::Badge(corner, "Badge");
        tab._newNotiIconRectTrn = UiRect::Of(Ui::Badge(corner, "NewBadge", "NEW"));
    }

    static Object& Build(Object& canvas) {
        Object& footer = Ui::Node(canvas, "Footer", RectDef::BottomBar(HomeFooterHeight));
        footer.Add<RoundedRect>(RoundedRectDef{.top = Ground, .bottom = Navy});
        Ui::Plate(footer, "Rim", RectDef::TopBar(6), Ice, 0);
        // Halves lie between the slots, which are counted in whole numbers: -1.5 is at -192, where
        // slots -2 and -1 meet.
        for (const float between : {-1.5f, -0.5f, 0.5f, 1.5f})
            Ui::Plate(footer, "Divider", RectDef::Centered({3, 76}, {between * SlotWidth, -3}), White.WithAlpha(0.12f));

        AddTab(footer, MainScreenType::Shop, "Shop", "Icon/Shop", -2);
        AddTab(footer, MainScreenType::Upgrade, "Upgrade", "Icon/Cards", -1);
        AddTab(footer, MainScreenType::Home, "Home", "Icon/Home", 0);
        AddTab(footer, MainScreenType::Mission, "Mission", "Icon/Mission", 1);
        // Looks like a tab but gets no `FooterBtn`, so a search for those finds four. Its lock
        // stays on.
        Object& comingSoon = AddSlot(footer, "LockBtn", 2);
        AddLock(comingSoon);
        comingSoon.Add<LockBtn>();
        return footer;
    }
};

MainScreenHeader& AddHomeHeader(Object& canvas) {
    return HeaderBlueprint::Build(canvas);
}

Object& AddHomeFooter(Object& canvas) {
    return FooterBlueprint::Build(canvas);
}

}  // namespace brisquel
