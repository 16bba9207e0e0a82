/*
 * Builds the screen on which opponents for a race are found, and registers what it loads by path:
 * a picture of each garden and the card with a racer's name. The panel has a fixed page with
 * heading, target garden, a column of places for the racers and a status line. The places are
 * empty nodes; the name cards are made from the template and stand on the bottom of a place.
 * Register the templates before the panel asks for them.
 */
#include "content/home/matching_blueprint.h"

#include <fmt/format.h>

#include "content/course/gardens.h"
#include "content/kit/ui_card.h"
#include "content/kit/ui_motion.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "framework/resources_data.h"
#include "screens/outgame/matching/matching_cards.h"
#include "screens/outgame/matching/matching_panel.h"

namespace brisquel {

namespace {

using namespace Palette;

// Draws the garden's picture from its model, so the two cannot differ. The bed is the root's own
// mesh, and each piece becomes a child in its colour. The lambda refers to `garden` without
// copying it, so it is valid only as long as that is.
Sprite GardenPicture(const GardenDef& garden) {
    const auto model = [&garden](Object& root) {
        root.Add<MeshRenderer>(GardenBed(garden).Build());
        for (const GardenPiece& piece : garden.pieces)
            AddPart(root, "Piece", piece.mesh, piece.place, {.tint = piece.color});
    };
    return Sprite::FromModel(model, {.viewAngles = {22, 20, 0}, .margin = 0.02f});
}

}  // namespace

struct MatchingBlueprint {
    static constexpr int MaxOpponents = 3;
    static inline const Vec2 CardSize{592, 148};

    static void BuildNameCard(Object& root) {
        // Half its height above the bottom edge, so the card stands exactly on the bottom of its
        // parent. In a taller place the extra room is left above it, which `AddVersus` relies on.
        root.Add<UiRect>(RectDef::At(Anchor::Bottom, {0, CardSize.y / 2}, CardSize));
        auto& card = root.Add<MatchingNamePanel>();
        Object& panel = Ui::Panel(root, "Panel", RectDef::Stretched(), Blue);
        card._panelBg = Ui::FaceOf(panel);
        // Relies on the face of a panel being a `RoundedRect`.
        card._panelBg->GetObject().Get<RoundedRect>()->SetBorderColor(White.WithAlpha(0.85f));

        Object& frame =
            Ui::Plate(panel, "Frame", RectDef::Docked(Anchor::Left, {16, 4}, Vec2(108)), White, 28).GetObject();
        card._avatarIcon = Ui::Icon(frame, "Avatar", "", RectDef::Stretched(Insets::All(5)));
        // Lies over the avatar in the same frame and starts hidden. The taunt is its child and
        // appears with it. It begins at 16 + 6 + 116 = 138 from the left, in line with the name,
        // and at the height of the stars, whose place it takes.
        card._bossIconObj = Ui::Icon(frame, "Boss", "Home/Boss", RectDef::Stretched(Insets::All(6))).GetObject();
        Ui::Label(*card._bossIconObj, "Taunt", "Catch me if you can!",
                  RectDef::Docked(Anchor::Left, {116, -28}, {400, 44}),
                  {.size = 30, .color = Gold, .align = Anchor::Left});
        card._bossIconObj->SetActive(false);

        // Without tags a name is shown as it is written, even if it contains something that looks
        // like markup.
        card._nameText = Ui::Label(panel, "Name", "", RectDef::Docked(Anchor::Left, {138, 26}, {192, 52}),
                                   {.size = 34, .align = Anchor::Left, .hasTags = false});
        card._starText = Ui::Label(panel, "Stars", "", RectDef::Docked(Anchor::Left, {184, -24}, {144, 44}),
                                   {.size = 30, .color = Gold, .align = Anchor::Left});
        // A child of the number, so it is hidden along with it. Its centre is at 184 - 26 = 158,
        // which brings its left edge to 137, under the start of the name.
        Ui::Icon(card._starText->GetObject(), "Star", "Icon/Star", RectDef::At(Anchor::Left, {-26, 1}, Vec2(42)));

        const Vec2 size(112, 128);
        // From the right edge this card spans 138 to 250 and the item card 12 to 124. That leaves
        // 342 from the left, and the name ends at 330.
        card._charaCard =
            Ui::LevelCard(panel, "Chara", RectDef::Docked(Anchor::Right, {-138, 2}, size), Ui::CharaCardColor);
        card._itemCard =
            Ui::LevelCard(panel, "Item", RectDef::Docked(Anchor::Right, {-12, 2}, size), Ui::ItemCardColor);
    }

    static MatchingTargetPanel& AddTarget(Object& page) {
        Object& root =
            Ui::Plate(page, "Target", RectDef::Docked(Anchor::Top, {0, -176}, {592, 124}), Navy.WithAlpha(0.5f))
                .GetObject();
        auto& target = root.Add<MatchingTargetPanel>();
        // Larger than its plate on purpose: 160 in a height of 124, raised by 14, so it rises 32
        // above the top edge and 4 below the bottom one.
        target._gardenIcon = Ui::Icon(root, "Garden", "", RectDef::At(Anchor::Right, {-92, 14}, Vec2(160)));
        target._avatarIcon = Ui::Icon(root, "Avatar", "", RectDef::Docked(Anchor::Left, {24, 0}, Vec2(92)));
        Ui::Label(root, "Caption", "Target garden", RectDef::Docked(Anchor::Left, {138, 26}, {280, 36}),
                  {.size = 24, .color = Gold, .align = Anchor::Left});
        target._nameText = Ui::Label(root, "Name", "", RectDef::Docked(Anchor::Left, {138, -16}, {280, 52}),
                                     {.size = 36, .align = Anchor::Left, .hasTags = false});
        return target;
    }

    static void AddHeading(MatchingPanel& panel, Object& page) {
        panel._leagueIcon = Ui::Icon(page, "League", "Icon/Trophy", RectDef::At(Anchor::Top, {0, -52}, Vec2(92)));
        panel._raceNameText =
            Ui::Label(page, "RaceName", "", RectDef::At(Anchor::Top, {0, -130}, {320, 72}), {.size = 52});
    }

    static void AddStatus(MatchingPanel& panel, Object& page) {
        Object& pill =
            Ui::Plate(page, "Status", RectDef::Docked(Anchor::Bottom, {0, 40}, {480, 88}), Navy, Ui::Pill).GetObject();
        Ui::Icon(pill, "Done", "Icon/Check", RectDef::At(Anchor::Left, {48, 0}, Vec2(56)));
        // Covers the check mark, which has the same centre: a plate of 72 in the pill's colour
        // over an icon of 56. Hiding the wheel is all it takes to show that the search is done.
        Object& wheel =
            Ui::Plate(pill, "Wheel", RectDef::At(Anchor::Left, {48, 0}, Vec2(72)), Navy, Ui::Pill).GetObject();
        Ui::Icon(wheel, "Spinner", "Decor/Spinner", RectDef::Centered(Vec2(56)));
        panel._loadingIcon = wheel;
        // Stays clear of the wheel, which ends at 84, and of the count, which takes up the 120 on
        // the right.
        panel._matchingText = Ui::Label(pill, "Text", "", RectDef::Stretched({.left = 96, .right = 120}), {.size = 38});
        panel._peopleCountText = Ui::Label(pill, "People", "", RectDef::Docked(Anchor::Right, {-24, 0}, {96, 60}),
                                           {.size = 36, .color = Gold});
    }

    /// Makes room above the first opponent's card, and appears with it.
    static void AddVersus(Object& place) {
        constexpr float Gap = 60;
        // 148 + 60 = 208. The card still stands at the bottom, and the mark gets the room above
        // it.
        UiRect::Of(place).SetHeight(CardSize.y + Gap);
        Text& mark = Ui::Label(place, "Versus", "VS", RectDef::At(Anchor::Top, {0, -22}, {160, 96}),
                               {.size = 68, .color = Gold});
        Ui::PopIn(mark.GetObject()).SetLocalEulerAngles({0, 0, 6});
    }

    /// The cards stand together in the middle of the room, however many have come.
    static void AddRoom(MatchingPanel& panel, Object& page) {
        // Begins 8 below the target, which ends at 176 + 124 = 300, and ends 8 above the status
        // line, whose top is at 128. On the page of 1136 this leaves 692. Four cards, the room for
        // "VS" and three gaps need 592 + 60 + 36 = 688, so a fourth opponent would not fit.
        Object& room = Ui::Column(page, "Room", RectDef::Stretched({.top = 308, .bottom = 136}), 12);
        panel._playerNamePanelTrn = Ui::Node(room, "Player", RectDef::Centered(CardSize));
        // Only the player's place is active at first; those of the opponents wait in the list.
        for (int i = 0; i < MaxOpponents; ++i)
            panel._enemyNamePanelTrnList.emplace_back(Ui::Node(room, "Opponent", RectDef::Centered(CardSize)))
                ->SetActive(false);
        // Needs at least one opponent's place in the list, so it comes after the loop.
        AddVersus(*panel._enemyNamePanelTrnList.front());
    }

    /// The player races alone, so there is room for the prize.
    static Object& AddBonusBg(Object& root) {
        Object& bg = Ui::Backdrop(root, "BonusBg", Orange.Darker(0.08f), Gold);
        Ui::Icon(bg, "Coins", "Shop/Coins1", RectDef::Centered(Vec2(150), {-176, 76}));
        Ui::Icon(bg, "Coins", "Shop/Coins2", RectDef::Centered(Vec2(170), {176, 84}));
        // Made last, so this largest heap lies in front of the two at its sides. It alone pulses.
        Ui::Pulse(Ui::Icon(bg, "Coins", "Shop/Coins3", RectDef::Centered(Vec2(230), {0, 108})).GetObject());
        return bg;
    }

    static MatchingPanel& Build(Object& overlay) {
        Object& root = Ui::Backdrop(overlay, "MatchingPanel", Color::Hex(0x3B2FA8), Color::Hex(0x49B8F5));
        auto& panel = root.Add<MatchingPanel>();
        panel._panelCanvasGroup = root.Add<UiGroup>();
        // Comes before rays, drifts and page, so all of those stay visible on top of it.
        panel._bonusBg = AddBonusBg(root);
        Ui::Rays(root, "Rays", RectDef::Centered(Vec2(760), {0, -86}), White.WithAlpha(0.25f));
        Ui::Drifts(root);

        // Has a fixed size in the middle of the screen, so the distances between its parts hold on
        // any screen, while the backdrop around it fills the rest.
        Object& page = Ui::Node(root, "Page", RectDef::Centered({640, 1136}));
        panel._targetPanel = AddTarget(page);
        AddHeading(panel, page);
        AddRoom(panel, page);
        AddStatus(panel, page);
        root.SetActive(false);
        return panel;
    }
};

void RegisterMatchingTemplates() {
    for (std::size_t i = 0; i < Gardens().size(); ++i) {
        // Paths count from 1: the garden with index 0 is found under a name ending in "Garden1".
        // The pictures of all gardens are made right here and not when they are first needed.
        Resources<Sprite>::Register(fmt::format("{}Garden{}", ResourcesData::HybridMatchingIconPath, i + 1),
                                    GardenPicture(Gardens()[i]));
    }
    Templates::Register(MatchingNamePanel::TemplatePath, MatchingBlueprint::BuildNameCard);
}

MatchingPanel& AddMatchingPanel(Object& overlay) {
    return MatchingBlueprint::Build(overlay);
}

}  // namespace brisquel
