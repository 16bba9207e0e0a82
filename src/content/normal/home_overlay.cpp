/*
 * Builds what the player sees before a race: a header with settings, name and stage, and a set of
 * buttons above the banner. `Build` makes the clear root and its panel first, since the header and
 * button steps hang their controls on the panel's object and store them in its fields.
 * `AddRaceParts` fills the same panel but puts its controls on `hud`, so they do not vanish
 * together with the overlay.
 */
#include "content/normal/home_overlay.h"

#include "content/kit/ui_controls.h"
#include "content/kit/ui_motion.h"
#include "screens/race/normal/home_panel.h"
#include "screens/race/normal/home_reward_btn.h"

namespace brisquel {
namespace {

using namespace Palette;

constexpr int MaxNameLength = 12;
constexpr float ButtonRow = Ui::BannerHeight + Ui::Margin;
const Vec2 TileSize{128, 136};

/// A square button: a large icon over a word.
Button& AddTile(Object& parent, std::string name, const RectDef& rect, const Ui::ButtonDef& def) {
    // Only the colour goes to `PushButton`. Icon and word are laid out here on its face, so other
    // fields of `def`, such as `textSize` or `radius`, have no effect on a tile.
    Button& button = Ui::PushButton(parent, std::move(name), rect, {.color = def.color});
    Object& face = Ui::FaceOf(button.GetObject()).GetObject();
    Ui::Icon(face, "Icon", def.icon, RectDef::Docked(Anchor::Top, {0, -8}, Vec2(80)));
    Ui::Label(face, "Caption", def.text, RectDef::BottomBar(42, {6, 6, 0, 2}), {.size = 26});
    return button;
}

}  // namespace

HomePanel& HomePanelBlueprint::Build(Object& canvas, Object& hud) {
    // The clear cover keeps the stick from showing before there is anything to steer.
    Object& root = Ui::Dimmer(canvas, "HomePanel", 0).GetObject();
    HomePanel& panel = root.Add<HomePanel>();
    // Made before the header and the buttons, so the snow comes ahead of them among the root's
    // children.
    panel._snowParticles = Ui::Snowfall(root);
    AddHeader(panel);
    AddButtons(panel);
    AddRaceParts(panel, hud);
    return panel;
}

void HomePanelBlueprint::AddHeader(HomePanel& panel) {
    Object& root = panel.GetObject();
    panel._settingBtn = Ui::PushButton(root, "SettingBtn",
                                       RectDef::Docked(Anchor::TopLeft, {Ui::Margin, -Ui::Margin}, Vec2(Ui::TouchSize)),
                                       {.icon = "Icon/Gear", .color = Blue});

    TextField& field =
        Ui::Field(root, "NameInputField", RectDef::Docked(Anchor::TopLeft, {128, -Ui::Margin}, {256, 88}), "Your name",
                  {.maxLength = MaxNameLength});
    // Must run before the pencil is added, because it resizes every child that the field has at
    // this point. The 60 on the right clear the pencil, which covers 12 to 58 units from that
    // edge.
    for (Object* label : field.GetObject().Children()) UiRect::Of(*label).Set(RectDef::Stretched({16, 60, 4, 4}));
    Ui::Icon(field.GetObject(), "Pencil", "Icon/Pencil", RectDef::Docked(Anchor::Right, {-12, 0}, Vec2(46)));
    panel._nameInputField = field;

    panel._stageLevelText =
        Ui::Label(root, "StageLevelText", "", RectDef::At(Anchor::Top, {0, -200}, {560, 120}), {.size = 84});
    Ui::PopIn(panel._stageLevelText->GetObject());
}

void HomePanelBlueprint::AddButtons(HomePanel& panel) {
    Object& root = panel.GetObject();
    panel._skinBtn = AddTile(root, "SkinBtn", RectDef::Docked(Anchor::BottomLeft, {Ui::Margin, ButtonRow}, TileSize),
                             {.text = "Skins", .icon = "Icon/Shirt", .color = Blue});
    panel._notiIcon = Ui::Pulse(Ui::Badge(panel._skinBtn->GetObject(), "NotiIcon"), 1.2f);
    panel._leagueBtn =
        AddTile(root, "LeagueBtn", RectDef::Docked(Anchor::BottomRight, {-Ui::Margin, ButtonRow}, TileSize),
                {.text = "League", .icon = "Icon/Trophy", .color = Purple});

    // Placed by its middle, unlike the docked tiles: raising it by 68, half of its height of 136,
    // brings its lower edge level with theirs.
    panel._startBtn = Ui::PushButton(root, "StartBtn", RectDef::At(Anchor::Bottom, {0, ButtonRow + 68}, {284, 136}),
                                     {.text = "PLAY", .textSize = 68, .radius = 32});
    Ui::FaceOf(Ui::Pulse(panel._startBtn->GetObject())).GetObject().Add<Shine>();
    panel._rewardBtn = AddBoostButton(root);
}

HomeRewardBtn& HomePanelBlueprint::AddBoostButton(Object& parent) {
    // Sits above the League tile: 136 for that tile's height plus a gap of 32 put its lower edge
    // 168 above the button row. No word is given, but `AddTile` makes the caption regardless.
    Button& button = AddTile(parent, "RewardBtn",
                             RectDef::Docked(Anchor::BottomRight, {-Ui::Margin, ButtonRow + TileSize.y + 32}, TileSize),
                             {.icon = "Icon/Snowball", .color = Amber});
    HomeRewardBtn& boost = button.GetObject().Add<HomeRewardBtn>();
    boost._rewardBtn = button;
    boost._boostText = Ui::CaptionOf(button);

    Object& mark =
        Ui::Plate(button.GetObject(), "Mark", RectDef::At(Anchor::TopLeft, {10, -10}, Vec2(56)), Navy, Ui::Pill)
            .GetObject();
    // Both icons fill the same place, so only one may be on at a time. The spinner starts on and
    // the ready sign off.
    boost._loadingImageTrn = Ui::Icon(mark, "Spinner", "Decor/Spinner", RectDef::Centered(Vec2(42))).GetObject();
    boost._activeImageTrn = Ui::Icon(mark, "Ready", "Icon/Play", RectDef::Centered(Vec2(42))).GetObject();
    boost._activeImageTrn->SetActive(false);
    return boost;
}

// Both parts start switched off, as the hud is there while the overlay is still up. The panel
// keeps the stage text and its object separately: one to write to, one to switch.
void HomePanelBlueprint::AddRaceParts(HomePanel& panel, Object& hud) {
    panel._inGameStageText =
        Ui::Label(hud, "InGameStageText", "", RectDef::At(Anchor::Top, {0, -42}, {360, 44}), {.size = 32});
    panel._inGameStageTextObj = panel._inGameStageText->GetObject();
    panel._inGameStageTextObj->SetActive(false);

    panel._homeReturnBtn = Ui::PushButton(
        hud, "HomeReturnBtn", RectDef::Docked(Anchor::TopRight, {-Ui::Margin, -Ui::Margin}, Vec2(Ui::TouchSize)),
        {.icon = "Icon/Home", .color = Blue});
    panel._homeReturnBtn->GetObject().SetActive(false);
}

}  // namespace brisquel
