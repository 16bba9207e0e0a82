/*
 * Builds the home tab: the presenter, its view, and the overlays that the presenter starts. The
 * view has two blocks, the garden's progress under the header and the buttons above the footer,
 * and it keeps the rectangle of each. After-race sequence, matching panel and loading cover go
 * into the overlay canvas instead, where they can cover header and footer. Panels come from a
 * function each, which creates the objects and stores them in the fields of the screen class. Some
 * places hold two alternatives on top of each other, of which the screen code has to choose one.
 */
#include "content/home/home_tab.h"

#include "content/home/after_race_blueprint.h"
#include "content/home/home_frame.h"
#include "content/home/matching_blueprint.h"
#include "content/kit/ui_card.h"
#include "content/kit/ui_controls.h"
#include "engine/tween/tweens.h"
#include "screens/outgame/after_race/after_race_sequence.h"
#include "screens/outgame/gacha/gacha_panel.h"
#include "screens/outgame/home/home_panels.h"
#include "screens/outgame/home/home_screen_presenter.h"
#include "screens/outgame/home/home_screen_view.h"
#include "screens/outgame/matching/matching_panel.h"
#include "services/hybrid_player_service.h"

namespace brisquel {

using namespace Palette;

struct HomeTabBlueprint {
    static void AddNextUnlock(HomeUpperPanel& panel, Object& parent) {
        // Spans 10 to 114 from the right edge of the board. The progress bar stops at 124, so the
        // two do not touch.
        Object& place = Ui::Node(parent, "NextUnlock", RectDef::At(Anchor::Right, {-62, 4}, {104, 124}));
        // Larger than the card and made before it, so it shows around the edges. The rays are a
        // child, and the panel gets the node around them.
        panel._cardBgEffectTrn = Ui::Node(place, "Glow", RectDef::Centered(Vec2(190)));
        Ui::Rays(*panel._cardBgEffectTrn, "Rays", RectDef::Stretched(), Gold.Lighter(0.4f));
        // Shares its place with the card below. The panel gets each as an object of its own and
        // can show either.
        panel._treasureHeaderObj =
            Ui::Icon(place, "Treasure", GachaPanel::ClosedBoxSprite, RectDef::Centered(Vec2(130), {0, 12})).GetObject();

        const Ui::Card card = Ui::CardFace(place, "Card", RectDef::Stretched());
        card.frame.SetLocalEulerAngles({0, 0, -6});
        // A fixed caption where other cards have their name. The panel is not given this text.
        card.name.SetText("NEXT");
        panel._cardHeaderObj = card.frame;
        panel._charaThumb = card.art;
    }

    static void AddShields(HomeUpperPanel& panel, Object& parent) {
        Object& row =
            Ui::Plate(parent, "Shields", RectDef::At(Anchor::Bottom, {0, -10}, {148, 48}), Navy, Ui::Pill).GetObject();
        for (int i = 0; i < HybridPlayerService::MaxShieldCount; ++i) {
            // Gives -42, 0 and 42 for three shields, 124 wide on a plate of 148. The row is
            // centred for three only; another `MaxShieldCount` needs another offset here and
            // another width above.
            const RectDef place = RectDef::Centered(Vec2(40), {42 * (i - 1), 0});
            // The faint slot is not in the list, so it stays visible where a shield is hidden.
            Ui::Icon(row, "Slot", "Icon/Shield", place, White.WithAlpha(0.2f));
            panel._shieldIconList.emplace_back(Ui::Icon(row, "Shield", "Icon/Shield", place).GetObject());
        }
    }

    static HomeUpperPanel& AddUpperPanel(Object& tab) {
        // 14 below the header: it spans 134 to 266 from the top.
        Object& root =
            Ui::Node(tab, "UpperPanel", RectDef::Docked(Anchor::Top, {0, -HomeHeaderHeight - 14}, {500, 132}));
        auto& panel = root.Add<HomeUpperPanel>();
        // Lies on the root and not on the board, so it can be seen while `_normalPanel` is hidden.
        panel._stageDesc = Ui::Label(root, "StageDesc", "", RectDef::Stretched(), {.size = 72});

        Object& board = Ui::Panel(root, "Garden", RectDef::Stretched(), Blue, 30);
        panel._normalPanel = board;
        panel._nameText = Ui::Label(board, "Name", "", RectDef::TopBar(60, {60, 130, 4, 0}), {.size = 42});
        panel._progressBar = Ui::Bar(board, "Progress", RectDef::BottomBar(34, {48, 124, 0, 30}), Amber);
        Ui::Icon(board, "Stone", "Icon/Stone", RectDef::At(Anchor::BottomLeft, {46, 48}, Vec2(58)));
        AddNextUnlock(panel, board);
        AddShields(panel, board);
        return panel;
    }

    static SpeedPanel& AddSpeedPanel(Object& block) {
        Object& root = Ui::Node(block, "SpeedPanel", RectDef::Docked(Anchor::Top, {}, {272, 116}));
        auto& panel = root.Add<SpeedPanel>();
        panel._speedUpBtn = Ui::PushButton(root, "SpeedUpBtn", RectDef::Stretched(), {.color = Amber});
        Object& face = Ui::FaceOf(panel._speedUpBtn->GetObject()).GetObject();
        Ui::Icon(face, "Bolt", "Icon/Bolt", RectDef::At(Anchor::Left, {52, 12}, Vec2(64)));
        Ui::Label(face, "Title", "Speed", RectDef::At(Anchor::Left, {52, -32}, {92, 32}), {.size = 22});
        panel._levelText = Ui::Label(face, "Level", "", RectDef::TopBar(44, {100, 12, 4, 0}), {.size = 28});

        const RectDef price = RectDef::BottomBar(44, {106, 14, 0, 10});
        panel._costText = Ui::Counter(face, "Cost", "Icon/Coin", price);
        // `Counter` returns the text, whose parent is the pill with the icon.
        Object& pill = *panel._costText->GetObject().Parent();
        panel._coinIcon = pill.Find("Icon");
        // Takes over the rectangle of the coin, so that either icon can stand before the price and
        // nothing else has to move.
        panel._rewardIcon = Ui::Icon(pill, "Video", "Icon/Play", UiRect::Of(*panel._coinIcon).Def()).GetObject();
        return panel;
    }

    // Hands back two things: the button as the result, and the parts of its card through
    // `display`, which is a field of the panel. The height follows from the width, so the card
    // keeps its shape.
    static Button& AddCardBtn(Object& parent, std::string name, Vec2 corner, Color color, CardDisplay& display) {
        constexpr float Width = 128;
        Button& button =
            Ui::BareButton(parent, std::move(name), RectDef::Docked(corner, {}, {Width, Width * Ui::CardAspect}));
        display = Ui::LevelCard(button.GetObject().Child(0), "Card", RectDef::Stretched(), color);
        return button;
    }

    static CharaItemBtnPanel& AddCardBtns(Object& block) {
        Object& root = Ui::Node(block, "Cards");
        auto& panel = root.Add<CharaItemBtnPanel>();
        panel._charaBtn = AddCardBtn(root, "CharaBtn", Anchor::BottomLeft, Ui::CharaCardColor, panel._charaCard);
        panel._itemBtn = AddCardBtn(root, "ItemBtn", Anchor::BottomRight, Ui::ItemCardColor, panel._itemCard);
        return panel;
    }

    static Button& AddSideBtn(Object& block, std::string name, Vec2 corner, std::string_view icon, std::string text,
                              Color color) {
        Button& button =
            Ui::PushButton(block, std::move(name), RectDef::Docked(corner, {}, {128, 116}), {.color = color});
        Object& face = Ui::FaceOf(button.GetObject()).GetObject();
        Ui::Icon(face, "Icon", icon, RectDef::Docked(Anchor::Top, {0, -8}, Vec2(64)));
        Ui::Label(face, "Caption", std::move(text), RectDef::BottomBar(36, {4, 4, 0, 3}), {.size = 24});
        return button;
    }

    static void AddSideBtns(HomeScreenView& view, Object& block) {
        view._classicBtn = AddSideBtn(block, "ClassicBtn", Anchor::TopLeft, "Icon/Snowball", "Classic", Blue);
        view._specialOfferBtn = AddSideBtn(block, "SpecialOfferBtn", Anchor::TopRight, "Icon/Gift", "Offer", Purple);
        // This button has a mark of its own for being sold out, so it opts out of greying.
        view._specialOfferBtn->SetGreysOut(false);
        // 144 wide on a button of 128, so it sticks out by 8 on both sides even before it is
        // tilted.
        Object& mark =
            Ui::Plate(view._specialOfferBtn->GetObject(), "SoldOut", RectDef::Centered({144, 36}, {0, 16}), Red, 8)
                .GetObject();
        mark.SetLocalEulerAngles({0, 0, 12});
        Ui::Label(mark, "Text", "SOLD OUT", RectDef::Stretched(), {.size = 22, .isOutlined = false});
        view._soldOutSpecialOfferObj = mark;
    }

    static void AddStartBtns(HomeScreenView& view, Object& block) {
        // Spans 12 to 152 from the bottom of the block. The square button below stands in the same
        // place, 0 to 168, so only one of them can be shown at a time. The speed panel begins at
        // 304 - 116 = 188 and stays clear of both.
        view._startBtn = Ui::BareButton(block, "StartBtn", RectDef::At(Anchor::Bottom, {0, 82}, {308, 140}));
        Object& face = view._startBtn->GetObject().Child(0);
        view._startBtnImg = Ui::Icon(face, "Body", "Hybrid/UI/Sprites/Icon/Start", RectDef::Stretched());
        // On the picture alone; the caption is a separate object and does not shine.
        view._startBtnImg->GetObject().Add<Shine>(ShineDef{.pause = 2.2f, .strength = 0.35f});
        Ui::Label(face, "Caption", "START", RectDef::Stretched({.top = 10, .bottom = 14}), {.size = 60});

        view._squareStartBtn =
            Ui::PushButton(block, "SquareStartBtn", RectDef::Docked(Anchor::Bottom, {}, {200, 168}), {.radius = 30});
        Object& square = Ui::FaceOf(view._squareStartBtn->GetObject()).GetObject();
        Ui::Icon(square, "Flag", "Icon/Flag", RectDef::Docked(Anchor::Top, {0, -12}, Vec2(84)));
        Ui::Label(square, "Caption", "START", RectDef::BottomBar(60, {.bottom = 6}), {.size = 44});
    }

    static LoadMatchingPanel& AddLoadingCover(Object& overlay) {
        Object& root = Ui::Backdrop(overlay, "LoadMatchingPanel");
        Object& spinner = Ui::Icon(root, "Spinner", "Decor/Spinner", RectDef::Centered(Vec2(110), {0, 40})).GetObject();
        // One full turn ends where it began, and the even speed hides the seam between two loops.
        // Any other ease would make the wheel falter once a turn.
        Tweens::LocalSpin(spinner, {0, 0, -360}, 1).SetEase(Ease::Linear).SetLoops(LoopForever);
        Ui::Label(root, "Caption", "Loading...", RectDef::Centered({400, 60}, {0, -60}), {.size = 40});
        auto& panel = root.Add<LoadMatchingPanel>();
        panel._canvasGroup = root.Add<UiGroup>();
        root.SetActive(false);
        return panel;
    }

    static HomeScreenView& AddView(Object& tab, const HomeTabSetting& setting) {
        auto& view = tab.Add<HomeScreenView>();
        view._headerObj = setting.header;
        view._footerObj = setting.footer;
        view._homeUpperPanel = AddUpperPanel(tab);
        // Needs the upper panel from the line above; the block is that panel's own rectangle.
        view._gardenBlock.rect = UiRect::Of(view._homeUpperPanel->GetObject());

        // Raised by the footer's 124 and 36 more, so it spans 160 to 464 from the bottom.
        Object& block =
            Ui::Node(tab, "BottomPanel", RectDef::BottomBar(304, {Ui::Margin, Ui::Margin, 0, HomeFooterHeight + 36}));
        view._bottomBlock.rect = UiRect::Of(block);
        view._speedPanel = AddSpeedPanel(block);
        view._charaItemBtnPanel = AddCardBtns(block);
        AddSideBtns(view, block);
        AddStartBtns(view, block);
        return view;
    }

    static BaseScreenPresenter& Build(Object& tabs, const HomeTabSetting& setting) {
        Object& tab = Ui::Node(tabs, "HomeScreen");
        auto& presenter = tab.Add<HomeScreenPresenter>();
        // The view is built as the argument, so it is complete when the sequence gets it. The
        // three overlays are added in the order in which they may cover each other, with the
        // loading cover last and thus on top.
        presenter._afterRace = AddAfterRaceSequence(setting.overlay, AddView(tab, setting));
        presenter._matchingPanel = AddMatchingPanel(setting.overlay);
        presenter._loadMatchingPanel = AddLoadingCover(setting.overlay);
        return presenter;
    }
};

// `setting` is only read during the call and need not outlive it. The objects it refers to must,
// since the view and the presenter go on working with them.
BaseScreenPresenter& AddHomeTab(Object& tabs, const HomeTabSetting& setting) {
    return HomeTabBlueprint::Build(tabs, setting);
}

}  // namespace brisquel
