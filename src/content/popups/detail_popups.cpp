/*
 * Builds three popups that are placed once in a layer and start hidden: a list of leagues, a page
 * about one thing to select, and a list of raids. Each build takes its frame from AddPlacedPopup,
 * adds the popup's component to the frame's root, then creates the controls and stores them in the
 * component's fields. Texts and pictures that vary are created empty, to be filled at run time.
 * The two lists share the row helpers, so their pictures, text lines and end slots line up alike.
 */
#include "content/popups/detail_popups.h"

#include "content/popups/placed_popup.h"
#include "screens/outgame/common/popup_animation.h"
#include "screens/outgame/details/league_popup.h"
#include "screens/outgame/details/select_popup.h"
#include "screens/outgame/details/shield_popup.h"

namespace brisquel {
namespace {

using namespace Palette;

// Sets the panel's height as well as the number of cells, so the two stay in step. The colour
// array in BuildLeague has this size too: a sixth colour there would not compile until this number
// is raised.
constexpr int LeagueRows = 5;
constexpr int RaidRows = 3;
constexpr float RowHeight = 128;
constexpr float RowSpacing = 12;
const Ui::LabelDef Remark{.size = 24, .color = Navy, .align = Anchor::Left, .isOutlined = false};

// The 100 covers the 64 above and the 32 below that AddRows keeps free, plus a little slack. Five
// rows give 5 * 140 + 100 = 800, which leaves 704 for the column, while five rows with four gaps
// need 688.
float HeightFor(int rows) {
    return static_cast<float>(rows) * (RowHeight + RowSpacing) + 100;
}

Object& AddRows(Object& panel) {
    return Ui::Column(panel, "Rows", RectDef::Stretched({.top = 64, .bottom = 32}), RowSpacing);
}

// A row of 544 leaves 24 free on both sides of the 592 wide panel that AddPlacedPopup makes.
Object& AddRow(Object& rows, Color color) {
    return Ui::Plate(rows, "Row", RectDef::Centered({544, RowHeight}), color).GetObject();
}

// A row has a picture, two lines of text, and something at its right end.
RectDef PictureSlot(float size) {
    return RectDef::At(Anchor::Left, {70, 0}, Vec2(size));
}

// The line runs from 138 to 408 across the row. The two lines of a row sit at y 20 and -26, which
// is 46 apart and equal to their height, so they touch but do not overlap.
RectDef LineSlot(float y) {
    return RectDef::Docked(Anchor::Left, {138, y}, {270, 46});
}

RectDef EndSlot() {
    return RectDef::At(Anchor::Right, {-68, 0}, Vec2(100));
}

}  // namespace

// Holds the steps that write the underscore fields of the popups and their cells. The helpers
// above make nodes and know nothing of those types.
struct DetailPopupsBlueprint {
    static LeagueDetailCell& AddLeagueRow(Object& rows, Color color) {
        Object& row = AddRow(rows, color);
        LeagueDetailCell& cell = row.Add<LeagueDetailCell>();
        cell._leagueIcon = Ui::Icon(row, "Icon", "", PictureSlot(112));
        cell._leagueName = Ui::Label(row, "Name", "", LineSlot(20), {.size = 38, .align = Anchor::Left});
        cell._participantCount = Ui::Label(row, "Participants", "", LineSlot(-26), Remark);
        // The avatar and the tag below are children of this marker, so switching one object shows
        // or hides both.
        cell._playerIconParent = Ui::Plate(row, "Marker", EndSlot(), Green, 28).GetObject();
        cell._playerIcon = Ui::Icon(*cell._playerIconParent, "Avatar", "", RectDef::Stretched(Insets::All(7)));
        Ui::Label(*cell._playerIconParent, "You", "YOU", RectDef::At(Anchor::Bottom, {0, 6}, {90, 34}), {.size = 26});
        return cell;
    }

    static LeaguePopup& BuildLeague(Object& layer) {
        const PlacedPopup frame = AddPlacedPopup(layer, "LeaguePopup", "Leagues", HeightFor(LeagueRows));
        LeaguePopup& popup = frame.root.Add<LeaguePopup>();
        popup._closeBtn = Ui::CloseButton(frame.panel);
        Object& rows = AddRows(frame.panel);
        for (const Color color : std::array<Color, LeagueRows>{Purple, Ice, Gold, Steel, Orange}) {
            popup._leagueDetailCells.emplace_back(AddLeagueRow(rows, color.Lighter(0.45f)));
        }
        return popup;
    }

    // The name is used both for the node and as the visible caption, so renaming one changes the
    // other. In the 512 wide row the caption ends at 232, where the value begins, and the last
    // text starts 8 after the value ends.
    static SelectPopup::StatusPanel AddStatus(Object& panel, const std::string& name, std::string_view icon) {
        Object& row = Ui::Plate(panel, name, RectDef::TopBar(84, {40, 40, 500, 0}), SnowShade).GetObject();
        Ui::Icon(row, "Icon", icon, RectDef::At(Anchor::Left, {48, 0}, Vec2(60)));
        Ui::Label(row, "Name", name, RectDef::Docked(Anchor::Left, {92, 0}, {140, 50}),
                  {.size = 30, .color = Navy, .align = Anchor::Left, .isOutlined = false});
        // These must follow the order of StatusPanel's fields: the row, the present value, then
        // the next one.
        return {row,
                Ui::Label(row, "Value", "", RectDef::Docked(Anchor::Right, {-170, 0}, {110, 56}),
                          {.size = 38, .align = Anchor::Right}),
                Ui::Label(row, "Next", "", RectDef::Docked(Anchor::Right, {-16, 0}, {146, 50}),
                          {.size = 28, .color = Pine, .isOutlined = false})};
    }

    static void AddPortrait(Object& panel, SelectPopup& popup) {
        Object& stage = Ui::Plate(panel, "Stage", RectDef::TopBar(320, {40, 40, 68, 0}), Palette::Sky).GetObject();
        // Clips the rays to the rounded stage, as their 560 square is larger than its 512 by 320.
        stage.Add<Mask>(Ui::Radius);
        Ui::Rays(stage, "Rays", RectDef::Centered(Vec2(560)));
        popup._thumbnail = Ui::Icon(stage, "Thumbnail", "", RectDef::Centered(Vec2(296)));
        Object& badge =
            Ui::Plate(stage, "Level", RectDef::Docked(Anchor::TopLeft, {14, -14}, {112, 52}), Navy, Ui::Pill)
                .GetObject();
        // The caption has 14 to 52 of the badge's 112 width and the number has 52 to 100, so a
        // long number cannot borrow room from the caption.
        Ui::Label(badge, "Caption", "Lv", RectDef::Stretched({14, 60, 0, 0}), {.size = 24, .color = Ice});
        popup._levelText = Ui::Label(badge, "Number", "", RectDef::Stretched({52, 12, 0, 0}));
    }

    // Places the parts by distance from the panel's top: portrait 68 to 388, description 396 to
    // 492, status 500 to 584. The foot hangs from the bottom and takes 612 to 716 of the 756, so a
    // taller part means moving those below it and raising the height.
    static SelectPopup& BuildSelect(Object& layer) {
        const PlacedPopup frame = AddPlacedPopup(layer, "SelectPopup", "", 756);
        SelectPopup& popup = frame.root.Add<SelectPopup>();
        popup._popupAnimation = frame.animation;
        // The frame's title is created empty because it doubles as the label for the name.
        popup._nameText = frame.title;
        popup._closeBtn = Ui::CloseButton(frame.panel);
        AddPortrait(frame.panel, popup);
        popup._descText = Ui::Paragraph(frame.panel, "Description", "", RectDef::TopBar(96, {44, 44, 396, 0}));
        // Both status panels take the same bar, 500 below the top, so they would cover one another
        // if shown together.
        popup._charaStatusPanel = AddStatus(frame.panel, "Speed", "Icon/Bolt");
        popup._itemStatusPanel = AddStatus(frame.panel, "Power", "Icon/Snowball");

        // The select button, the special offer and the unlock notice share this place. They are
        // alternatives, and the popup has to keep the other two hidden.
        const RectDef foot = RectDef::Docked(Anchor::Bottom, {0, 40}, {360, 104});
        popup._selectBtn = Ui::PushButton(frame.panel, "SelectBtn", foot, {.text = "Select"});
        popup._specialOfferBtn = Ui::PushButton(frame.panel, "SpecialOfferBtn", foot,
                                                {.text = "Special Offer", .icon = "Icon/Crown", .color = Purple});
        popup._unlockStageObj = Ui::Plate(frame.panel, "Unlock", foot, Grey).GetObject();
        Ui::Icon(*popup._unlockStageObj, "Lock", "Icon/Lock", RectDef::At(Anchor::Left, {60, 0}, Vec2(68)));
        popup._unlockStageText =
            Ui::Label(*popup._unlockStageObj, "Condition", "", RectDef::Stretched({100, 24, 6, 6}), {.size = 30});
        return popup;
    }

    static ShieldDetailCell& AddRaidRow(Object& rows) {
        Object& row = AddRow(rows, SnowShade);
        ShieldDetailCell& cell = row.Add<ShieldDetailCell>();
        cell._npcImage = Ui::Icon(row, "Raider", "", PictureSlot(100));
        cell._npcName = Ui::Label(row, "Name", "", LineSlot(20), {.align = Anchor::Left});
        cell._description = Ui::Label(row, "Description", "", LineSlot(-26), Remark);
        // The shield and the stones share the end slot as two outcomes of a raid. The count is a
        // child of the stones, so it appears and disappears with them.
        cell._shieldImage = Ui::Icon(row, "Shield", "Icon/Shield", EndSlot()).GetObject();
        cell._damageStatus = Ui::Icon(row, "Stones", "Icon/Stone", EndSlot()).GetObject();
        cell._lostStoneCount = Ui::Label(*cell._damageStatus, "Count", "", RectDef::BottomBar(40),
                                         {.size = 34, .color = Red.Lighter(0.25f)});
        return cell;
    }

    static ShieldPopup& BuildShield(Object& layer) {
        const PlacedPopup frame = AddPlacedPopup(layer, "ShieldPopup", "Garden Raids", HeightFor(RaidRows));
        ShieldPopup& popup = frame.root.Add<ShieldPopup>();
        popup._popupAnimation = frame.animation;
        popup._closeBtn = Ui::CloseButton(frame.panel);
        Object& rows = AddRows(frame.panel);
        for (int row = 0; row < RaidRows; ++row) popup._detailCells.emplace_back(AddRaidRow(rows));
        return popup;
    }
};

LeaguePopup& AddLeaguePopup(Object& layer) {
    return DetailPopupsBlueprint::BuildLeague(layer);
}

SelectPopup& AddSelectPopup(Object& layer) {
    return DetailPopupsBlueprint::BuildSelect(layer);
}

ShieldPopup& AddShieldPopup(Object& layer) {
    return DetailPopupsBlueprint::BuildShield(layer);
}

}  // namespace brisquel
