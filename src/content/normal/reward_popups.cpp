/*
 * Builds the popups that hand out skins and coins, and registers each builder under the path of
 * its template. A builder adds the popup's component to the root, opens a titled dialog, puts a
 * showcase at its top and buttons below, and stores references to them in the component. Popups
 * with a figure also get a studio, whose camera and figure root go to the popup together with the
 * image for the picture. The chest popup adds a grid of animated boxes and a row of keys.
 */
#include "content/normal/reward_popups.h"

#include "content/figure/studio.h"
#include "content/kit/ui_controls.h"
#include "content/kit/ui_motion.h"
#include "content/popups/popup_blueprint.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "framework/kd_resource.h"
#include "framework/popup/kd_popup_manager.h"
#include "screens/outgame/rewards/clear_popup.h"
#include "screens/outgame/rewards/select_box_popup.h"
#include "screens/outgame/rewards/skin_popups.h"

namespace brisquel {
namespace {

using namespace Palette;

constexpr float DialogWidth = 540;
constexpr float ShowcaseSize = 440;
constexpr int BoxColumns = 3;
const Vec2 BoxSize{160, 140};

Object& AddDialog(Object& root, std::string title, float height, Color ribbon) {
    return Ui::TitledPanel(PopupBlueprint::AddWindow(root), "Panel", std::move(title),
                           RectDef::Centered({DialogWidth, height}, {0, 20}), ribbon)
        .panel;
}

// `bottom` is the distance from the dialog's lower edge to the button's, so a taller button grows
// upwards.
RectDef ButtonAt(float bottom, float height = 104) {
    return RectDef::Docked(Anchor::Bottom, {0, bottom}, {ShowcaseSize, height});
}

/// A coloured window with rays, at the top of a dialog.
Object& AddShowcase(Object& panel, Vec2 size, Color color) {
    RoundedRect& ground = Ui::Plate(panel, "Showcase", RectDef::Docked(Anchor::Top, {0, -64}, size), White);
    // Runs from the given colour to a lighter one, in place of the white that the plate was made
    // with.
    ground.SetGradient(color, color.Lighter(0.55f));
    // Cuts off the rays, which are larger than the window, along its rounded edge.
    ground.GetObject().Add<Mask>(Ui::Radius);
    // Wide enough to reach the corners at any angle: for a window of 440 by 440 the square
    // measures 660, so its sides are 330 from the middle, while the corners are only 311 away.
    Ui::Rays(ground.GetObject(), "Rays", RectDef::Centered(Vec2(size.x * 1.5f)));
    return ground.GetObject();
}

const ClipSet& BoxClips() {
    const auto tilt = [](float time, float degrees) { return Keyframe{time, {0, 0, degrees}}; };
    // Scale 0 hides the prize. The waiting clip repeats this track, so the content stays hidden
    // while the chest shakes.
    static const ClipSet clips{{
        {.name = "Rest", .tracks = {{"Content", Channel::Scale, {{0, Vec3(0)}}}}},
        {.name = BoxCell::WaitStateName,
         .seconds = 1.6f,
         .tracks =
             {{"Chest", Channel::Turn, {tilt(0, 0), tilt(0.08f, 7), tilt(0.16f, -7), tilt(0.24f, 4), tilt(0.32f, 0)}},
              {"Content", Channel::Scale, {{0, Vec3(0)}}}}},
        {.name = BoxCell::OpenStateName,
         .seconds = 0.45f,
         .loops = false,
         .tracks = {{"Chest", Channel::Scale, {{0, Vec3(1)}, {0.25f, Vec3(1.25f)}, {0.5f, Vec3(0)}}},
                    {"Content", Channel::Scale, {{0.35f, Vec3(0)}, {0.75f, Vec3(1.2f)}, {1, Vec3(1)}}}}},
    }};
    return clips;
}

}  // namespace

// The builders and their shared steps. `AddPicture` serves every popup with a figure; `BuildOffer`
// is the whole layout for the two offers, which differ in title, colour and the height of the
// feet.
struct RewardPopupsBlueprint {
    /// `feetHeight` is where the popup puts the figure's feet.
    static void AddPicture(FigurePopup& popup, Object& frame, float pictureSize, float feetHeight = 0) {
        const Studio studio = AddStudio(popup.GetObject());
        // Moves the root the opposite way, so that the feet end up at height 0. For -1.2 the root
        // rises by 1.2, and feet placed 1.2 below it land on 0.
        studio.figureRoot.SetLocalPosition({0, -feetHeight, 0});
        studio.figureRoot.Rotate({0, 180, 0});
        popup._figureRoot = studio.figureRoot;
        popup._renderTextureCamera = studio.camera;
        popup._rawImage = Ui::Node(frame, "Picture", RectDef::Centered(Vec2(pictureSize))).Add<RawImage>();
    }

    static void AddFigureShowcase(FigurePopup& popup, Object& panel, Color color, float feetHeight = 0) {
        Object& showcase = AddShowcase(panel, Vec2(ShowcaseSize), color);
        // Added before the picture, so the shadow comes ahead of the figure among the children.
        Ui::Icon(showcase, "Shadow", "Decor/Shadow", RectDef::At(Anchor::Bottom, {0, 46}, {220, 55}));
        AddPicture(popup, showcase, ShowcaseSize, feetHeight);
    }

    static void BuildOffer(SkinOfferPopup& popup, std::string title, Color color, float feetHeight) {
        // The height follows from the parts: the showcase ends 64 + 440 = 504 below the top, and
        // the upper button starts at 776 - 142 - 104 = 530, which leaves 26 between them.
        Object& panel = AddDialog(popup.GetObject(), std::move(title), 776, Purple);
        AddFigureShowcase(popup, panel, color, feetHeight);
        popup._getBtn = Ui::VideoButton(panel, "GetBtn", ButtonAt(142), "Get It!", 46);
        Ui::FaceOf(popup._getBtn->GetObject()).GetObject().Add<Shine>();
        popup._declineBtn = Ui::PushButton(panel, "CloseBtn", ButtonAt(36, Ui::TouchSize),
                                           {.text = "No Thanks", .color = Blue, .textSize = 30});
    }

    static void BuildNormalSkin(Object& root) {
        BuildOffer(root.Add<NormalSkinPopup>(), "New Skin!", Palette::Sky, -1.2f);
    }

    static void BuildItem(Object& root) { BuildOffer(root.Add<ItemPopup>(), "Rare Skin!", Green, 0); }

    static void BuildSpecialSkin(Object& root) {
        SpecialSkinPopup& popup = root.Add<SpecialSkinPopup>();
        // Lower than the offers by 106, because there is just one button, at 36 instead of 142.
        // The gap under the showcase stays at 26.
        Object& panel = AddDialog(root, "Special Skin", 670, Purple);
        AddFigureShowcase(popup, panel, Amber);
        popup._getCoinBtn =
            Ui::PushButton(panel, "GetCoinBtn", ButtonAt(36), {.text = "0", .icon = "Icon/Coin", .textSize = 46});
        popup._coinText = Ui::CaptionOf(*popup._getCoinBtn);
        PopupBlueprint::Wire(popup, {.closeBtn = Ui::CloseButton(panel)});
    }

    static BoxCell& AddBox(Object& panel, int index) {
        // Turns the index into a column of -1, 0 or 1 and a row that counts downwards, with 8
        // units between boxes. Index 5 is column 1, row 1, so its middle is at 168 across and -148
        // - 332 = -480 from the top.
        const Vec2 place = Vec2(index % BoxColumns - 1, -(index / BoxColumns)) * (BoxSize + 8.0f) + Vec2(0, -332);
        Button& button = Ui::BareButton(panel, "BoxBtn", RectDef::At(Anchor::Top, place, BoxSize));
        button.SetGreysOut(false);
        // The clips move this face and not the button itself, so the area that can be pressed
        // keeps its size during the animation.
        Object& face = button.GetObject().Child(0);
        Ui::Plate(face, "Ground", RectDef::Stretched(), SnowShade);
        Ui::Icon(face, "Chest", "Icon/Chest", RectDef::Centered(Vec2(120)));
        // Holds both kinds of prize, so one scale track hides or reveals whichever of them is on.
        Object& content = Ui::Node(face, "Content");

        BoxCell& box = button.GetObject().Add<BoxCell>();
        box._btn = button;
        box._coinItem = Ui::Icon(content, "Coins", "Icon/Coin", RectDef::Centered(Vec2(80), {0, 18})).GetObject();
        box._coin = Ui::Label(*box._coinItem, "Count", "", RectDef::Centered({140, 44}, {0, -58}), {.size = 34});
        box._skinItem = Ui::Node(content, "Skin", RectDef::Centered(Vec2(BoxSize.y)));
        box._skinImage = box._skinItem->Add<RawImage>();
        face.Add<Animator>(BoxClips());
        box._animator = face.Add<BaseAnimator>();
        return box;
    }

    static KeyCell& AddKey(Object& row) {
        // The pale key stays as an empty slot, while the full one on top of it can be switched to
        // show whether the key is there.
        Object& slot = Ui::Icon(row, "Key", "Icon/Key", RectDef::Centered(Vec2(84)), Navy.WithAlpha(0.2f)).GetObject();
        KeyCell& key = slot.Add<KeyCell>();
        key._onKey = Ui::Icon(slot, "OnKey", "Icon/Key", RectDef::Stretched()).GetObject();
        return key;
    }

    static void AddBoxButtons(SelectBoxPopup& popup, Object& panel) {
        UiGroup& group = Ui::Group(panel, "Buttons", RectDef::BottomBar(104, {12, 12, 0, 30}));
        // Hidden twice over: to show the buttons, the popup has to switch the object on and also
        // raise the alpha.
        group.SetAlpha(0);
        group.GetObject().SetActive(false);
        // The group takes the same strip as the keys, 104 high and 30 from the bottom, so it needs
        // a ground to cover them.
        Ui::Plate(group.GetObject(), "Ground", RectDef::Stretched(), Snow * Color{0.91f, 0.94f, 0.98f});
        Object& row = Ui::Row(group.GetObject(), "Row", RectDef::Stretched(), 16);
        popup._btnGroup = group;
        popup._retryKeyBtn = Ui::VideoButton(row, "RetryKeyBtn", RectDef::Centered({280, 96}), "+3 Keys", 34);
        popup._leaveBtn = Ui::PushButton(row, "CloseBtn", RectDef::Centered({200, 96}), {.text = "Done"});
    }

    static void BuildSelectBox(Object& root) {
        SelectBoxPopup& popup = root.Add<SelectBoxPopup>();
        Object& panel = AddDialog(root, "Pick a Chest!", 850, Purple);
        Object& prize = AddShowcase(panel, {496, 182}, Amber);
        Ui::Label(prize, "Caption", "Top\nprize", RectDef::Docked(Anchor::Left, {20, 0}, {130, 120}), {.size = 34});
        // The picture is as high as the window. The coins below take the same place and start
        // switched off, so only one top prize shows.
        AddPicture(popup, prize, 182);
        popup._coinImage = Ui::Icon(prize, "Coins", "Icon/Coin", RectDef::Centered(Vec2(130))).GetObject();
        popup._coinImage->SetActive(false);

        // Fills the list row by row, so a cell's index in `_boxCells` also tells its place in the
        // grid.
        for (int index = 0; index < BoxColumns * BoxColumns; ++index)
            popup._boxCells.emplace_back(AddBox(panel, index));
        Object& keys = Ui::Row(panel, "Keys", RectDef::BottomBar(104, {.bottom = 30}), 16);
        for (int index = 0; index < SelectBoxPopup::KeysPerRound; ++index) popup._keyCells.emplace_back(AddKey(keys));
        // Comes after the row of keys, because the group has to lie over it.
        AddBoxButtons(popup, panel);
    }

    static void BuildClear(Object& root) {
        ClearPopup& popup = root.Add<ClearPopup>();
        Object& panel = AddDialog(root, "Level Clear!", 636, Blue);
        Object& showcase = AddShowcase(panel, {ShowcaseSize, 300}, Palette::Sky);
        Ui::Pulse(Ui::Icon(showcase, "Coin", "Icon/Coin", RectDef::Centered(Vec2(150), {0, 44})).GetObject());
        popup._coinText = Ui::Label(showcase, "CoinText", "", RectDef::BottomBar(110), {.size = 68});
        // The caption goes to the popup as the text for the multiplier, so the sign given here is
        // only its first content.
        popup._rewardBtn = Ui::VideoButton(panel, "RewardBtn", ButtonAt(142), "×", 50);
        popup._rewardMultText = Ui::CaptionOf(*popup._rewardBtn);
        popup._nextBtn = Ui::PushButton(panel, "NextBtn", ButtonAt(36, Ui::TouchSize), {.text = "Next"});
    }
};

// Has to run before any of these popups is opened, as they are found by path. The clear popup
// brings a path of its own and does not go through the popup manager's naming.
void RegisterRewardPopups() {
    Templates::Register(KDPopupManager::TemplatePath(Popup::NormalSkinPopup), RewardPopupsBlueprint::BuildNormalSkin);
    Templates::Register(KDPopupManager::TemplatePath(Popup::SpecialSkinPopup), RewardPopupsBlueprint::BuildSpecialSkin);
    Templates::Register(KDPopupManager::TemplatePath(Popup::ItemPopup), RewardPopupsBlueprint::BuildItem);
    Templates::Register(KDPopupManager::TemplatePath(Popup::SelectBoxPopup), RewardPopupsBlueprint::BuildSelectBox);
    Templates::Register(KDResource::Path(ClearPopup::TemplatePath), RewardPopupsBlueprint::BuildClear);
}

}  // namespace brisquel
