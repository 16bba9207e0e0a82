/*
 * Builds the screen for choosing skins, in two separate pieces: a 3D backdrop with a podium and a
 * close camera, registered as a template, and the scene with its canvas. On the canvas a sheet
 * along the bottom carries the tab, the pages of skins and two buttons for getting new ones. Pages
 * and dots are handed over as builder functions, and their number is not decided here. The
 * presenter is added last and gets the view with its fields filled.
 */
#include "content/normal/skin_scene.h"

#include "content/kit/shapes.h"
#include "content/kit/ui_controls.h"
#include "content/world/props.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/paged_scroll_view.h"
#include "framework/constants.h"
#include "screens/outgame/skin/skin_presenter.h"
#include "screens/outgame/skin/skin_scroll_view.h"
#include "screens/outgame/skin/skin_view.h"

namespace brisquel {
namespace {

using namespace Palette;

constexpr float SheetHeight = 640;
constexpr float PageHeight = 336;
constexpr int CloseUpPriority = 100;
const Vec2 CellSize{184, 160};
const Vec2 OfferSize{284, 96};
/// The backdrop is placed one unit behind the figure.
const Vec3 FigureFeet{0, 0, -1};

// The top lies at height 0, so a figure placed at the model's origin stands on it: the cylinder is
// 0.36 high and its middle is at -0.18.
Model Podium() {
    Model podium;
    podium.Add(Shape::Cylinder(1.5f, 0.36f, 0.14f, 28), Snow, {.at = {0, -0.18f, 0}});
    // The ice narrows to a point at -1.3. Its upper rim at -0.3 is inside the cylinder, which ends
    // at -0.36, so no gap shows between them.
    podium.Add(Shape::Lathe({{0, -1.3f}, {0.9f, -1}, {1.35f, -0.6f}, {1.42f, -0.3f}}, 14), Ice);
    // A thin disc centred on the surface, so it sticks out by only 0.005. Level with the top, the
    // two faces would flicker.
    podium.Add(Shape::Cylinder(0.55f, 0.01f, 0, 20), SnowShade);
    return podium.AddRing(8, Shape::Sphere(0.09f, 8), Gold, {.at = {0, -0.18f, 1.5f}});
}

// Made like the podium, with its top at height 0, so the tree can stand at the origin without an
// offset.
Model Islet() {
    Model islet;
    islet.Add(Shape::Cylinder(0.9f, 0.3f, 0.12f), Snow, {.at = {0, -0.15f, 0}});
    islet.Add(Shape::Lathe({{0, -1}, {0.6f, -0.7f}, {0.82f, -0.25f}}), Ice);
    return islet.Add(Props::PineTree(), {.scale = Vec3(0.75f)});
}

/// A floating podium, and a view from close by that shows it above the sheet.
void BuildSkinBg(Object& root) {
    MeshRenderer& podium = AddPart(root, "Podium", SharedMesh("SkinPodium", Podium), {.at = FigureFeet});
    podium.SetCastsShadow(false);
    // One turn takes 8 seconds. The linear ease keeps the speed even, where another would slow
    // down or jump at each repeat.
    Tweens::LocalSpin(podium.GetObject(), {0, 360, 0}, 8).SetEase(Ease::Linear).SetLoops(LoopForever);
    for (const Vec3& place : {Vec3(-3.3f, -0.2f, 3), Vec3(3.6f, 0.2f, 4.5f)})
        AddPart(root, "Islet", SharedMesh("SkinIslet", Islet), {.at = place}).SetCastsShadow(false);

    // Looks down more steeply than at the feet: over 8.8 units a pitch of 20.5 degrees drops by
    // about 3.3, from 1.7 above them to 1.6 below. This moves the figure into the upper part of
    // the screen, where the sheet does not cover it.
    auto& camera = AddPlaced(root, "CloseUpCam", {.at = FigureFeet + Vec3(0, 1.7f, -8.8f), .turn = {20.5f, 0, 0}})
                       .Add<VirtualCamera>();
    camera.priority = CloseUpPriority;
    camera.blendSeconds = 0.5f;
}

void BuildDot(Object& root) {
    root.Add<UiRect>(RectDef::Centered(Vec2(18)));
    root.Add<RoundedRect>(RoundedRectDef{.radius = Ui::Pill, .takesPointer = false});
}

RectDef OfferAt(Vec2 corner) {
    // `1 - 2 * corner.x` is 1 at the left corner and -1 at the right, so the margin points inwards
    // on both sides.
    return RectDef::Docked(corner, {Ui::Margin * (1 - 2 * corner.x), Ui::BannerHeight + 20}, OfferSize);
}

}  // namespace

// Builds the canvas part from the inside out: cells go into pages, and pages and tab into the
// sheet. Each step returns the component whose fields it has filled, for the next one to store.
struct SkinSceneBlueprint {
    static SkinCell& AddCell(Object& page, Vec2 position) {
        Button& button = Ui::BareButton(page, "SkinBtn", RectDef::Centered(CellSize, position));
        button.SetGreysOut(false);
        Object& face = button.GetObject().Child(0);
        SkinCell& cell = button.GetObject().Add<SkinCell>();
        cell._skinBtn = button;
        cell._outLine = Ui::Plate(face, "OutLine", RectDef::Stretched(), White);
        // Inset by 6 on all sides, so the outline plate behind it remains visible as a rim of that
        // width.
        Ui::Plate(face, "Ground", RectDef::Stretched(Insets::All(6)), White, 19).SetGradient(White, Haze.Darker(0.06f));

        // Frame and check mark share this node, so one switch shows or hides the whole selection.
        cell._selectImage = Ui::Node(face, "Selected");
        cell._selectImage->Add<RoundedRect>(RoundedRectDef{.color = Gold.Lighter(0.6f),
                                                           .radius = Ui::Radius,
                                                           .borderWidth = 7,
                                                           .borderColor = Green,
                                                           .takesPointer = false});
        Ui::Icon(*cell._selectImage, "Check", "Icon/Check", RectDef::Docked(Anchor::BottomRight, {-8, 10}, Vec2(44)));
        cell._skinImage = Ui::Icon(face, "Thumbnail", "", RectDef::Stretched(Insets::All(6)));
        // Lies over the thumbnail in the same cell. The cell keeps the object instead of the text,
        // as the mark is only to be switched.
        cell._quetion = Ui::Label(face, "Question", "?", RectDef::Stretched(), {.size = 72}).GetObject();
        return cell;
    }

    static void BuildPage(Object& root) {
        constexpr int Columns = 3;
        const Vec2 pitch = CellSize + Vec2(20, 14);
        root.Add<UiRect>();
        SkinList& page = root.Add<SkinList>();
        for (int slot = 0; slot < SkinData::SkinsPerPage; ++slot) {
            // Gives three columns and just two rows, so a page holds six cells at most: slot 6
            // would land on slot 3. With a pitch of 204 by 174, slot 4 sits at 0 across and -87
            // down. Both rows together are 334 high and fit into the page height of 336.
            const Vec2 place(slot % Columns - 1, slot < Columns ? 0.5f : -0.5f);
            page._skinCells.emplace_back(AddCell(root, place * pitch));
        }
    }

    static SkinScrollView& AddPages(Object& sheet) {
        Object& window = Ui::Node(sheet, "Pages", RectDef::TopBar(PageHeight, {.top = 48}));
        SkinScrollView& pages = window.Add<SkinScrollView>();
        pages._scroller = window.Add<PagedScrollView>();
        pages._cellPrefab = BuildPage;
        pages._skinIndex = BuildDot;
        // Starts right where the window ends, at 48 + 336 = 384 from the top of the sheet. A
        // change of either number has to be made in both places.
        pages._pageGroup = Ui::Row(sheet, "Dots", RectDef::TopBar(40, {.top = 48 + PageHeight}), 14);
        return pages;
    }

    static SkinTabButton& AddTab(Object& sheet) {
        // Centred 6 units above the sheet's upper edge, so the tab straddles it.
        Button& button = Ui::PushButton(sheet, "NormalTabBtn", RectDef::At(Anchor::Top, {0, 6}, {280, Ui::TouchSize}),
                                        {.text = "Skins", .icon = "Icon/Shirt"});
        SkinTabButton& tab = button.GetObject().Add<SkinTabButton>();
        tab._btn = button;
        tab._mainColor = Ui::FaceOf(button.GetObject());
        tab._text = Ui::CaptionOf(button);
        return tab;
    }

    static Object& AddSheet(Object& canvas) {
        Object& sheet = Ui::Node(canvas, "Sheet", RectDef::BottomBar(SheetHeight));
        // Larger than the sheet, so that only its top edge is seen. The 6 at each side push the
        // border out of view, and the 48 below do the same for the bottom corners with their
        // radius of 44. The sheet keeps its own size, so its children are not shifted.
        Ui::Node(sheet, "Ground", RectDef::Stretched({-6, -6, 0, -48}))
            .Add<RoundedRect>(RoundedRectDef{
                .radius = 44, .top = Blue.Darker(0.2f), .bottom = Navy, .borderWidth = 6, .borderColor = White});
        return sheet;
    }

    static void Build(Object& scene) {
        Object& canvas = Ui::NewCanvas(scene, "SkinCanvas", Ui::Order::Overlay);
        // The view sits on the clear cover, but the controls are siblings of that cover and not
        // its children. Switching the cover off would therefore not hide them.
        SkinView& view = Ui::Dimmer(canvas, "Cover", 0).GetObject().Add<SkinView>();
        view.BackBtn = Ui::PushButton(canvas, "BackBtn",
                                      RectDef::Docked(Anchor::TopLeft, {Ui::Margin, -Ui::Margin}, {128, Ui::TouchSize}),
                                      {.icon = "Icon/ArrowLeft", .color = Blue});

        Object& sheet = AddSheet(canvas);
        view._normalTabBtn = AddTab(sheet);
        view._scrollView = AddPages(sheet);
        view.UnlockSkinBtn = Ui::VideoButton(sheet, "UnlockSkinBtn", OfferAt(Anchor::BottomLeft), "New Skin", 34);
        view.PurchaseSkinBtn = Ui::PushButton(sheet, "PurchaseSkinBtn", OfferAt(Anchor::BottomRight),
                                              {.text = "0", .icon = "Icon/Coin", .textSize = 42});
        // The price is the button's own caption, so the "0" above is only what it shows at first.
        view.CoinText = Ui::CaptionOf(*view.PurchaseSkinBtn);
        scene.AddChild("Presenter").Add<SkinPresenter>()._view = view;
    }
};

void RegisterSkinScene() {
    // The backdrop is no part of `Build`. It is registered under the path in `SkinSceneModel` and
    // has to be loaded from there.
    Templates::Register(SkinSceneModel::BackdropPath, BuildSkinBg);
    Scenes::Register(GlobalSceneName::Skin, SkinSceneBlueprint::Build);
}

}  // namespace brisquel
