/*
 * Builds the upgrade tab, its character and item cells, and the small studio that its preview is
 * filmed in. Build adds the studio to the scene and shows its camera's render texture in the list,
 * followed by the card pack strip and the two card lists. The lists are made with empty grids;
 * BuildCell is the template for the cells of both, registered under the paths that the list panels
 * give. A cell is a card with its marks above a stack of controls, where being added later means
 * lying on top.
 */
#include "content/home/side_tabs.h"
#include "content/home/tab_parts.h"
#include "content/kit/model.h"
#include "content/kit/ui_card.h"
#include "content/kit/ui_motion.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/tween/tweens.h"
#include "screens/outgame/shop/get_pack_panel.h"
#include "screens/outgame/upgrade/chara_preview.h"
#include "screens/outgame/upgrade/upgrade_screen.h"

namespace brisquel {
namespace {

using namespace Palette;

// A row of cards takes 4 * 140 + 3 * 10 = 590 with the grid's gaps, just inside TabWidth. A wider
// card or another column needs these numbers worked out again.
constexpr int Columns = 4;
constexpr float CardWidth = 140;
constexpr float CardHeight = 176;
// The studio is put on this layer and its camera draws no other, so the two uses have to agree.
constexpr int PreviewLayer = 9;
// The picture and its left margin take 390 of the 592 wide preview. The stats need 176 + 16 = 192
// of the 202 that remain.
const Vec2 PreviewSize{380, 276};
/// Of whatever is locked.
constexpr Color Slate = Color::Hex(0x35528C);

/// Lets a camera draw only while this component's object is shown.
class CameraWhileShown : public Component {
public:
    // The camera is switched off here and waits for the first OnEnable, so it doesn't render for a
    // picture that has not been shown.
    explicit CameraWhileShown(Camera& camera) : _camera(camera) { camera.SetEnabled(false); }

private:
    void OnEnable() override { _camera->SetEnabled(true); }
    void OnDisable() override {
        // The camera belongs to the studio, not to this object, and may be gone before the picture
        // is disabled.
        if (_camera) _camera->SetEnabled(false);
    }

    Ref<Camera> _camera;
};

RectDef UpperLine() {
    return RectDef::TopBar(38, {8, 8, 2, 0});
}

/// The price is white or red, and reads by the ground that each button gives it.
void AddPriceGround(Button& button, Color color) {
    // The ground is centred 15 + 16 = 31 above the button's bottom edge. The shared price label,
    // at 13 + 18, and the coin icon in AddControls have the same centre, so move the three
    // together.
    Ui::Plate(button.GetObject(), "PriceGround", RectDef::BottomBar(32, {6, 6, 0, 15}), color, Ui::Pill);
}

Text& AddStat(Object& panel, const std::string& name, std::string_view icon, float y) {
    // The name serves as the caption and, with a suffix, as the object's name. The caption's place
    // is 46 above the counter's, so y alone moves the pair.
    Ui::Label(panel, name + "Caption", name, RectDef::Docked(Anchor::Right, {-16, y + 46}, {176, 36}), {.size = 26});
    return Ui::Counter(panel, name, icon, RectDef::Docked(Anchor::Right, {-16, y}, {176, 54}));
}

}  // namespace

struct UpgradeTabBlueprint {
    static void AddMarks(BaseUpgradeCell& cell, Object& frame) {
        cell._levelText = Ui::LevelBadge(frame);
        // The badge's text is kept for the level, and its parent for showing or hiding the badge
        // as a whole.
        cell._levelDescTextObj = cell._levelText->GetObject().Parent();
        cell._lockIcon = Ui::Icon(frame, "LockIcon", "Icon/Lock", RectDef::Centered(Vec2(64), {0, 14})).GetObject();
        cell._selectedIcon =
            Ui::Icon(frame, "Selected", "Icon/Check", RectDef::At(Anchor::TopRight, {-18, -16}, Vec2(48))).GetObject();
        cell._arrowIcon = Ui::Pulse(
            Ui::Icon(frame, "Arrow", "Icon/ArrowUp", RectDef::At(Anchor::Right, {-22, -22}, Vec2(48))).GetObject(),
            1.2f);
        cell._newNotiIcon = Ui::Badge(frame, "New", "NEW");
    }

    static void AddCard(BaseUpgradeCell& cell, Object& detail, Color color) {
        cell._selectBtn = Ui::BareButton(detail, "CardBtn", RectDef::Docked(Anchor::Top, {}, {CardWidth, CardHeight}));
        // The result of Find is dereferenced unchecked, so BareButton has to provide a child of
        // this very name.
        Object& face = *cell._selectBtn->GetObject().Find("Face");
        // Added before the card, so it lies behind it and shows as a rim 5 wide: 150 by 186 around
        // a card of 140 by 176.
        cell._selectedFlame =
            Ui::Plate(face, "SelectedFrame", RectDef::Stretched(Insets::All(-5)), Green.Lighter(0.35f), 22).GetObject();
        const Ui::Card card = Ui::CardFace(face, "Card", RectDef::Centered({CardWidth, CardHeight}), color);
        cell._thumbnail = card.art;
        cell._nameText = card.name;
        // What the card of an item on special offer keeps showing.
        card.art.SetSprite(Sprite::Find("Icon/Gift"));
        card.name.SetText("Surprise");
        cell._lockObj = Ui::Plate(card.frame, "Shade", RectDef::Stretched(), Slate.WithAlpha(0.62f), 17).GetObject();
        // Over the shade, where it stays readable.
        card.name.GetObject().SetParent(&card.frame);
        // The marks come after the shade and the name, which keeps the lock and the badges from
        // being dimmed.
        AddMarks(cell, card.frame);
    }

    // The looks lie over one another under the card; each hides those added before it.
    static void AddControls(BaseUpgradeCell& cell, Object& slot) {
        constexpr float Radius = 18;
        // The looks share this rect, which is what lets a later one cover an earlier one
        // completely. A look of another size would leave edges of those beneath it in view.
        const RectDef all = RectDef::Centered({CardWidth, Ui::TouchSize});
        cell._upgradeBtn = Ui::PushButton(slot, "UpgradeBtn", all, {.radius = Radius});
        Ui::Label(Ui::FaceOf(cell._upgradeBtn->GetObject()).GetObject(), "Caption", "Upgrade", UpperLine(),
                  {.size = 24});
        AddPriceGround(*cell._upgradeBtn, Pine.Darker(0.4f));
        cell._shortCoinObj = Ui::Plate(slot, "ShortCoin", all, Navy, Radius).GetObject();
        Ui::Icon(*cell._shortCoinObj, "Crown", "Icon/Crown", UpperLine());
        // This button covers both the upgrade button and the short-coin plate, so it has to be
        // inactive for either to be seen.
        cell._rewardBtn = Ui::PushButton(slot, "RewardBtn", all, {.color = Amber, .radius = Radius});
        Ui::Icon(Ui::FaceOf(cell._rewardBtn->GetObject()).GetObject(), "Play", "Icon/Play", RectDef::TopBar(42));
        AddPriceGround(*cell._rewardBtn, White);
        // One coin and one price serve the three looks above, and so they are added after them and
        // belong to the slot. As children of a single look they would vanish with it.
        Ui::Icon(slot, "Coin", "Icon/Coin", RectDef::At(Anchor::BottomLeft, {26, 31}, Vec2(32)));
        cell._needCoinText =
            Ui::Label(slot, "Price", "", RectDef::BottomBar(36, {44, 12, 0, 13}), {.size = 26, .isOutlined = false});

        // From here on the looks cover the coin and the price too. With this plate and the locked
        // one both active, for example, the locked one is what shows.
        cell._shortCardObj = Ui::Plate(slot, "ShortCard", all, SnowShade, Radius).GetObject();
        Ui::Label(*cell._shortCardObj, "Caption", "Cards", UpperLine(),
                  {.size = 22, .color = Navy, .isOutlined = false});
        const Ui::CardCount count =
            Ui::CardCountBar(*cell._shortCardObj, "Count", RectDef::Docked(Anchor::Bottom, {3, 12}, {122, 32}));
        // The count bar comes as a fill and a text, which the cell keeps separately so that it can
        // update both.
        cell._cardProgressImg = count.fill;
        cell._remainCardText = count.text;
        cell._lockUpgradeObj = Ui::Plate(slot, "Locked", all, Slate, Radius).GetObject();
        cell._unlockLevelText = Ui::Label(*cell._lockUpgradeObj, "Condition", "", RectDef::Stretched(Insets::All(5)),
                                          {.size = 22, .color = Haze, .isOutlined = false});
        cell._specialOfferObj = Ui::Plate(slot, "SpecialOffer", all, Red, Radius).GetObject();
        Ui::Label(*cell._specialOfferObj, "Caption", "Special\nOffer", RectDef::Stretched(), {.size = 26});
        Ui::Icon(*cell._specialOfferObj, "Sparkle", "Decor/Sparkle", RectDef::At(Anchor::TopRight, Vec2(-10), Vec2(40)))
            .GetObject()
            .Add<PikaIcon>();
    }

    // Builds either kind of cell; Cell supplies the component type and, through IsChara, the
    // card's colour. The rest works through BaseUpgradeCell, so a field that only one kind has
    // can't be set here.
    template <class Cell>
    static void BuildCell(Object& root) {
        // The height is the card, a gap of 8 and the controls. The card is docked to the top and
        // the controls to the bottom, so the gap is whatever the sum leaves.
        root.Add<UiRect>(RectDef::Centered({CardWidth, CardHeight + 8 + Ui::TouchSize}));
        BaseUpgradeCell& cell = root.Add<Cell>();
        cell._detailRoot = Ui::Node(root, "Detail");
        AddCard(cell, *cell._detailRoot, Cell::IsChara ? Ui::CharaCardColor : Ui::ItemCardColor);
        AddControls(cell, Ui::Node(*cell._detailRoot, "Controls", RectDef::BottomBar(Ui::TouchSize)));
        // These start hidden, as does the reward button below. The levelDescTextObj is the badge's
        // parent object, so its text goes with it.
        for (const Ref<Object>& mark : {cell._levelDescTextObj, cell._selectedIcon, cell._selectedFlame})
            mark->SetActive(false);
        cell._rewardBtn->GetObject().SetActive(false);
    }

    // Panel is either of the two list components, which share the field names used here. The cells
    // are not made here, just the grid that they go into.
    template <class Panel>
    static Panel& AddList(Object& list, std::string name) {
        // The height of 0 is a start value: this layout and the grid's both fit their height to
        // their contents, so the section grows as cells are added.
        Object& section = Ui::Node(list, std::move(name), RectDef::Centered({TabWidth, 0}));
        section.Add<Layout>(LayoutDef{.spacing = Vec2(20), .fitsHeight = true});
        Panel& panel = section.Add<Panel>();
        panel._titleText = AddTabHeading(section);
        // The count goes on the heading's band, in the room that the title leaves at its right
        // end.
        panel._unlockCountText =
            Ui::Label(*panel._titleText->GetObject().Parent(), "Count", "", RectDef::Stretched({.right = 28}),
                      {.size = 30, .color = Gold, .align = Anchor::Right});
        panel._cellRoot = Ui::Node(section, "Cells", RectDef::Centered({TabWidth, 0}));
        // The word template is required because the type of _cellRoot depends on Panel; without it
        // the < would be read as less-than.
        panel._cellRoot->template Add<Layout>(
            LayoutDef{.flow = LayoutFlow::Grid, .spacing = {10, 22}, .columns = Columns, .fitsHeight = true});
        return panel;
    }

    // Far below the showcase course, where the main camera never looks.
    static Camera& AddStudio(Object& scene) {
        // Everything in the studio is placed relative to this object, so it can be moved as a
        // whole without touching the camera's framing.
        Object& studio = scene.AddChild("PreviewStudio", {0, -1000, 0});
        studio.SetLayer(PreviewLayer);
        AddPart(studio, "Stand",
                SharedMesh("PreviewStand",
                           [] {
                               return Model()
                                   .Add(Shape::Cylinder(1.7f, 0.24f, 0.1f, 24), Snow, {.at = {0, -0.12f, 0}})
                                   .Add(Shape::Cylinder(1.62f, 0.3f, 0.1f, 24), Ice, {.at = {0, -0.32f, 0}});
                           }))
            .SetCastsShadow(false);
        CharaPreviewManager& manager = studio.Add<CharaPreviewManager>();
        // The upper disc is 0.24 high and centred at -0.12, so its top is at 0, the height at
        // which the character is placed.
        manager._charaRoot = AddPlaced(studio, "Chara", {.at = {0.6f, 0, 0}, .scale = Vec3(1.1f)});
        manager._itemRoot = AddPlaced(studio, "Item", {.at = {-0.75f, 0.6f, -0.25f}, .scale = Vec3(1.2f)});
        // A full turn ends where it began, and with linear easing the loop runs on without a
        // visible seam, at 360 / 9 = 40 degrees a second.
        Tweens::LocalSpin(*manager._itemRoot, {0, 360, 0}, 9).SetEase(Ease::Linear).SetLoops(LoopForever);

        // Tilted down by 10.5 degrees from 6.6 away, the view's centre line drops about 1.2 and
        // crosses the middle of the stand at a height of about 0.9.
        Camera& camera = AddPlaced(studio, "Camera", {.at = {0, 2.1f, -6.6f}, .turn = {10.5f, 0, 0}}).Add<Camera>();
        camera.fieldOfView = 28;
        camera.shadowRange = 10;
        camera.layerMask = LayerBit(PreviewLayer);
        // An alpha of 0 lets the preview's plate show through around the models.
        camera.background = Color{0, 0, 0, 0};
        // The texture has 1.5 times the picture's size, 570 by 414, so the proportions match and
        // the image isn't stretched.
        camera.target = std::make_shared<RenderTexture>(Pixels(PreviewSize * 1.5f));
        return camera;
    }

    static CharaPreviewPanel& AddPreview(Object& list, Camera& camera) {
        Object& root =
            Ui::Plate(list, "Preview", RectDef::Centered({TabWidth, PreviewSize.y}), White.WithAlpha(0.22f), 32)
                .GetObject();
        Object& picture = Ui::Node(root, "Picture", RectDef::Docked(Anchor::Left, {10, 0}, PreviewSize));
        // The picture takes the camera's target as it is now, so the target has to be set before
        // this call; a later replacement would not reach the picture.
        picture.Add<RawImage>().SetTexture(camera.target);
        // It sits on the picture, so hiding the tab or the preview also stops the studio from
        // being rendered.
        picture.Add<CameraWhileShown>(camera);
        CharaPreviewPanel& panel = root.Add<CharaPreviewPanel>();
        panel._speedText = AddStat(root, "Speed", "Icon/Bolt", 38);
        panel._powerText = AddStat(root, "Power", "Icon/Snowball", -76);
        return panel;
    }

    static BaseScreenPresenter& Build(Object& tab, Object& scene) {
        UpgradeScreenView& view = tab.Add<UpgradeScreenView>();
        view._scrollRect = AddTabScroll(tab);
        Object& list = view._scrollRect->Content().GetObject();
        // AddStudio runs first, as an argument, and so the render texture exists by the time
        // AddPreview shows it.
        view._charaPreviewPanel = AddPreview(list, AddStudio(scene));
        view._getPackPanel = PackPanelBlueprint::AddStrip(list);
        view._charaUpgradeListPanel = AddList<CharaUpgradeListPanel>(list, "Charas");
        view._itemUpgradeListPanel = AddList<ItemUpgradeListPanel>(list, "Items");
        view._guideMask = AddTabGuide(tab);
        return tab.Add<UpgradeScreenPresenter>();
    }
};

BaseScreenPresenter& AddUpgradeTab(Object& tabs, Object& scene) {
    return UpgradeTabBlueprint::Build(Ui::Node(tabs, "UpgradePanel"), scene);
}

void RegisterUpgradeTemplates() {
    // The list panel's CellPath is the key, and the cell type given to BuildCell has to be the one
    // that this panel expects.
    Templates::Register(CharaUpgradeListPanel::CellPath(), UpgradeTabBlueprint::BuildCell<CharaUpgradeCell>);
    Templates::Register(ItemUpgradeListPanel::CellPath(), UpgradeTabBlueprint::BuildCell<ItemUpgradeCell>);
}

}  // namespace brisquel
