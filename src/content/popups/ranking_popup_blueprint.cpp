/*
 * Builds the ranking popup: a profile bar on top, the scrolling list of racers below it, and an
 * avatar chooser that opens over the list. The popup and its scroll receive build functions in
 * place of ready-made rows, and such a function turns an empty root into one row or avatar when it
 * is needed. The list's view holds the nodes, the presenter beside it holds the view, and the
 * popup holds the presenter.
 */
#include "content/popups/ranking_popup_blueprint.h"

#include "content/popups/placed_popup.h"
#include "screens/outgame/common/panel_move_controller.h"
#include "screens/outgame/ranking/profile_editor.h"
#include "screens/outgame/ranking/ranking_popup.h"
#include "screens/outgame/ranking/ranking_scroll.h"

namespace brisquel {
namespace {

using namespace Palette;

// Shared by racer rows and the support cell, so that a gap opened in the list is as high as the
// row that fills it.
constexpr float RowHeight = 92;
constexpr float RowWidth = 520;
constexpr int LongestName = 12;
// Used for the list and for the chooser's window, so the two cover the same area. The 196 on top
// clears the profile bar, which ends at 68 + 112 = 180.
const Insets ListMargins{16, 16, 196, 28};

RectDef FromLeft(float x, Vec2 size) {
    return RectDef::Docked(Anchor::Left, {x, 0}, size);
}

// Takes x as a positive distance inwards from the right edge, hence the minus sign.
RectDef FromRight(float x, Vec2 size) {
    return RectDef::Docked(Anchor::Right, {-x, 0}, size);
}

}  // namespace

struct RankingBlueprint {
    /// Rows pivot on their top edge, where the gap opens.
    template <class Cell>
    static Cell& AddCell(Object& root) {
        root.Add<UiRect>(RectDef::Docked(Anchor::Top, {}, {RowWidth, RowHeight}));
        Cell& cell = root.Add<Cell>();
        // The cell refers to the object it sits on.
        cell._root = root;
        return cell;
    }

    // Returns the plate so that a caller can add to it. The name is docked on the right and ends
    // at 364 of 520, so its width decides where it starts: 204 puts it at 160, and 156 puts it at
    // 208, which leaves room for a flag. The stars begin at 374.
    static Object& AddRacerRow(RankingScrollRacerCell& cell, Color color, float nameWidth) {
        Object& row =
            Ui::Plate(cell.GetObject(), "Plate", RectDef::Stretched({.top = 4, .bottom = 4}), color, 20).GetObject();
        cell._rankText = Ui::Label(row, "Rank", "", FromLeft(8, {64, 60}), {.size = 32});
        cell._thumbnail = Ui::Icon(row, "Thumbnail", "", FromLeft(76, Vec2(70)));
        // Tags are off because this shows a racer's name, which should appear as written even if
        // it contains markup.
        cell._nameText =
            Ui::Label(row, "Name", "", FromRight(156, {nameWidth, 60}),
                      {.size = 26, .color = Navy, .align = Anchor::Left, .isOutlined = false, .hasTags = false});
        cell._starCountText = Ui::Counter(row, "Stars", "Icon/Star", FromRight(12, {134, 46}));
        return row;
    }

    static void BuildPlayerCell(Object& root) { AddRacerRow(AddCell<RankingScrollPlayerCell>(root), Gold, 204); }

    static void BuildOpponentCell(Object& root) {
        auto& cell = AddCell<RankingScrollOpponentCell>(root);
        // The flag takes 156 to 198, between the thumbnail that ends at 146 and the narrower name
        // that starts at 208.
        cell._countryIcon = Ui::Icon(AddRacerRow(cell, White, 156), "Flag", "", FromLeft(156, {42, 32}));
    }

    static RankingScrollPresenter& AddList(Object& panel) {
        Object& well = Ui::Plate(panel, "List", RectDef::Stretched(ListMargins), SnowShade).GetObject();
        const RectDef inside = RectDef::Stretched({.top = 6, .bottom = 6});
        RankingScrollView& view = well.Add<RankingScrollView>();
        view._scrollView =
            Ui::ScrollList(well, "Scroll", inside, {.padding = {.top = 4, .bottom = 4}, .align = Anchor::Top});
        view._contentRoot = view._scrollView->Content();
        view._verticalLayoutGroup = view._contentRoot->GetObject().Get<Layout>();
        // Covers the same area as the scroll but lies outside its content, so the list's layout
        // does not move what is put here. Being created later, it is drawn above the rows.
        view._rankMoveContentRoot = Ui::Node(well, "RankMove", inside);
        // The template function itself is the builder. It adds a rect and the component but no
        // plate, so the cell takes up a row's room and shows nothing.
        view._rankMoveSupportCellPrefab = AddCell<RankingScrollRankMoveSupportCell>;
        RankingScrollPresenter& presenter = well.Add<RankingScrollPresenter>();
        presenter._view = view;
        return presenter;
    }

    // The frame fills the button's face and the picture sits 9 inside it, so what shows of the
    // frame is a rim. Its colour, white or green, tells whether the avatar is selected.
    static void BuildAvatarChoice(Object& root) {
        root.Add<UiRect>(RectDef::Centered(Vec2(124)));
        RankingEditProfileCell& cell = root.Add<RankingEditProfileCell>();
        cell._button = Ui::BareButton(root, "AvatarChoice", RectDef::Stretched());
        cell._frame = Ui::Plate(*root.Find("Face"), "Frame", RectDef::Stretched(), White, 32);
        cell._thumbnail = Ui::Icon(cell._frame->GetObject(), "Thumbnail", "", RectDef::Stretched(Insets::All(9)));
        cell._defaultFrameColor = White;
        cell._selectFrameColor = Green;
    }

    static void AddAvatarChooser(Object& panel, RankingPopup& popup) {
        Object& window = Ui::Node(panel, "EditWindow", RectDef::Stretched(ListMargins));
        // Cuts off whatever part of the sheet lies outside the window, so the sheet can slide
        // without covering the profile bar.
        window.Add<Mask>(Ui::Radius);
        Object& sheet = Ui::Panel(window, "EditPanel", RectDef::TopBar(372), Blue);
        Ui::Label(sheet, "Heading", "Choose your avatar", RectDef::TopBar(76));
        Object& grid = Ui::Node(sheet, "Avatars", RectDef::Stretched({.top = 70, .bottom = 24}));
        // Four avatars of 124 with three gaps of 10 need 526 of the 560 width. The 278 left in
        // height holds two rows, which need 258.
        grid.Add<Layout>(LayoutDef{.flow = LayoutFlow::Grid, .spacing = Vec2(10), .columns = 4});
        popup._editProfileScroll = sheet.Add<RankingEditProfileScroll>();
        popup._editProfileScroll->_cellPrefab = BuildAvatarChoice;
        popup._editProfileScroll->_contentRoot = grid;
        popup._editPanel = sheet.Add<PanelMoveController>(PanelMoveController::Def());
    }

    static void AddProfile(Object& panel, RankingPopup& popup) {
        Object& bar = Ui::Node(panel, "Profile", RectDef::TopBar(112, {20, 20, 68, 0}));
        popup._playerThumbnailButton = Ui::BareButton(bar, "PlayerThumbnailButton", FromLeft(0, Vec2(100)));
        popup._playerThumbnail =
            Ui::Icon(*popup._playerThumbnailButton->GetObject().Find("Face"), "Thumbnail", "", RectDef::Stretched());
        popup._playerNameInputField = Ui::Field(bar, "PlayerNameInputField", FromLeft(110, {226, Ui::TouchSize}),
                                                "Name", {.maxLength = LongestName});
        // The edit and OK buttons share this place: one begins the editing and the other ends it,
        // so they should not show together.
        const RectDef editPlace = FromLeft(344, Vec2(Ui::TouchSize));
        popup._editProfileButton =
            Ui::PushButton(bar, "EditProfileButton", editPlace, {.icon = "Icon/Pencil", .color = Blue});
        popup._editProfileOkButton =
            Ui::PushButton(bar, "EditProfileOkButton", editPlace, {.text = "OK", .textSize = 32});

        popup._leagueInfoButton = Ui::BareButton(bar, "LeagueInfoButton", FromRight(0, Vec2(112)));
        // "Face" is the child that BareButton makes for its look. The pictures go under it, so
        // this name has to match the one used there.
        Object& league = *popup._leagueInfoButton->GetObject().Find("Face");
        popup._leagueIcon = Ui::Icon(league, "LeagueIcon", "", RectDef::Stretched());
        Ui::Icon(league, "Info", "Icon/Info", RectDef::Docked(Anchor::BottomRight, {}, Vec2(38)));
    }

    static RankingPopup& Build(Object& layer) {
        const PlacedPopup frame = AddPlacedPopup(layer, "RankingPopup", "Ranking", 880);
        RankingPopup& popup = frame.root.Add<RankingPopup>();
        popup._popupAnimation = frame.animation;
        popup._closeButton = Ui::CloseButton(frame.panel, "CloseButton");
        // The functions are stored, not called; a row is built when the popup needs one.
        popup._playerCell = BuildPlayerCell;
        popup._opponentCell = BuildOpponentCell;
        AddProfile(frame.panel, popup);
        popup._rankingScroll = AddList(frame.panel);
        // Added after the list so that the sheet is drawn over it.
        AddAvatarChooser(frame.panel, popup);
        // A transparent cover on the root rather than the panel, and created last, so it lies over
        // the whole popup, the close button included.
        popup._touchInvalidCover = Ui::Dimmer(frame.root, "TouchInvalidCover", 0).GetObject();
        return popup;
    }
};

RankingPopup& AddRankingPopup(Object& layer) {
    return RankingBlueprint::Build(layer);
}

}  // namespace brisquel
