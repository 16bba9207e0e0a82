/*
 * Builds the result screen as a hidden panel and stores the pieces in its fields. Two moods, for
 * victory and defeat, lie under one group with the winner's or loser's figure, which a studio
 * camera renders into a texture that a picture shows. Rewards, roulette and buttons hang from the
 * panel itself, outside that group. The moods and buttons start switched off, so whoever opens the
 * panel must also turn on what suits the result. The reward cells are not built here but made from
 * a template, which must be registered before the first one is needed.
 */
#include "content/hybrid/result_screen.h"

#include "content/figure/studio.h"
#include "content/kit/ui_controls.h"
#include "content/kit/ui_motion.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/template.h"
#include "framework/resources_data.h"
#include "screens/race/hybrid/hybrid_result_panel.h"
#include "screens/race/hybrid/result_roulette.h"
#include "screens/race/hybrid/reward_cell.h"

namespace brisquel {
namespace {

using namespace Palette;

// Heights from the middle of the screen. The banner ad covers its bottom.
constexpr float TitleY = 480;
// The picture is 400 high and so spans 76 to 476. The reward tray below it reaches up to -22 + 94
// = 72, just clear of it.
constexpr float FigureY = 276;
constexpr float RewardsY = -22;
// The frame is 92 high and spans -234 to -142, between the tray's lower edge at -116 and the bonus
// button's upper edge at -248. Moving one of these heights means checking its neighbours.
constexpr float RouletteY = -188;
constexpr float BonusY = -302;
constexpr float NextY = -408;
// The same height as the bonus button: where a single button is shown, it takes that place.
constexpr float LoneButtonY = -302;
/// How far below its place a button waits.
constexpr float SlideDistance = 560;

constexpr float FigureSize = 400;
// 640 pixels for 400 units give 1.6 pixels per unit, which keeps the figure sharp on screens that
// scale the canvas up.
constexpr int FigurePixels = 640;
/// From the middle of the roulette to each of its ends.
constexpr float RouletteReach = 242;
// Indexed by segment without a bounds check, so it needs at least `ResultRoulette::SegmentCount`
// entries.
constexpr std::array SegmentColors{Blue, Purple, Red, Purple, Blue};

Object& AddMood(Object& parent, std::string name) {
    Object& mood = Ui::Node(parent, std::move(name));
    mood.SetActive(false);
    return mood;
}

Object& AddVictoryMood(Object& parent) {
    Object& mood = AddMood(parent, "VictoryImg");
    // Centred on the figure's height, so that the rays spread from behind it.
    Ui::Rays(mood, "Rays", RectDef::Centered(Vec2(860), {0, FigureY}));
    Ui::Drifts(mood, Ui::BannerHeight);
    Ui::Confetti(mood);
    Ui::PopIn(Ui::Ribbon(mood, "VICTORY!", {0, TitleY}));
    return mood;
}

Object& AddDefeatMood(Object& parent) {
    Object& mood = AddMood(parent, "LoseImg");
    Ui::Plate(mood, "Dusk", RectDef::Stretched(), White, 0).SetGradient(Color::Hex(0x2B2F6B), Color::Hex(0x7F8FC4));
    Ui::Drifts(mood, 0, Color::Hex(0xA9B4E4));
    Ui::Snowfall(mood);
    Object& sign = Ui::PopIn(Ui::Panel(mood, "Sign", RectDef::Centered({460, 100}, {0, TitleY + 10}), Rock, 28));
    sign.SetLocalEulerAngles({0, 0, -3});
    Ui::Label(sign, "Title", "DEFEAT", RectDef::Stretched({24, 24, 0, 10}), {.size = 58});
    return mood;
}

}  // namespace

// Static steps that fill the fields of one `HybridResultPanel`, plus the builder of the cell
// template, which works on a root of its own.
struct HybridResultBlueprint {
    // The studio hangs from the panel, while floe and picture go under the given parent, so the
    // camera's image moves and fades with the group but the studio does not. The panel keeps the
    // studio's root as the place for the figure.
    static void AddFigure(HybridResultPanel& panel, Object& parent) {
        Ui::Icon(parent, "Floe", "Decor/Floe", RectDef::Centered({340, 136}, {0, FigureY - 170}));
        const Studio studio = AddStudio(panel.GetObject());
        panel._resultCharaRoot = studio.figureRoot;
        // Room for a jump of joy.
        studio.camera.fieldOfView = 33;
        studio.camera.target = std::make_shared<RenderTexture>(Pixels(FigurePixels));
        // Switched on only after its texture is set, so that it does not draw a frame without one.
        studio.camera.SetEnabled(true);
        Object& picture = Ui::Node(parent, "Picture", RectDef::Centered(Vec2(FigureSize), {0, FigureY}));
        picture.Add<RawImage>().SetTexture(studio.camera.target);
    }

    static void AddRewards(HybridResultPanel& panel) {
        UiGroup& group = Ui::Group(panel.GetObject(), "Rewards", RectDef::Centered({592, 188}, {0, RewardsY}));
        panel._rewardPanelGroup = group;
        // Starts with no width and grows with its cells. Its height of 188 less 12 of padding at
        // top and bottom leaves 164, exactly a cell. Four cells need 4 * 132 + 3 * 12 + 2 * 12 =
        // 588, which still fits the group's 592; a fifth would stick out.
        Object& tray = Ui::Plate(group.GetObject(), "Tray", RectDef::Centered({0, 188}), Navy, 32).GetObject();
        tray.Add<Layout>(LayoutDef{
            .flow = LayoutFlow::Horizontal, .spacing = Vec2(12), .padding = Insets::All(12), .fitsWidth = true});
        panel._rewardPanel = tray;
    }

    static void BuildRewardCell(Object& root) {
        // The template's root comes without a rectangle, so one is added before the children that
        // are laid out within it. Icon and texts stay empty for the cell to fill.
        root.Add<UiRect>(RectDef::Centered({132, 164}));
        auto& cell = root.Add<RewardCell>();
        Ui::Panel(root, "Tile", RectDef::Stretched(), Snow, 20);
        Ui::Plate(root, "Window", RectDef::TopBar(94, {8, 8, 8, 0}), Ice.Lighter(0.3f), 14);
        cell._icon = Ui::Icon(root, "Icon", "", RectDef::At(Anchor::Top, {0, -55}, Vec2(84)));
        cell._countText = Ui::Label(root, "Count", "", RectDef::BottomBar(52, {8, 8, 0, 10}), {.size = 40});
        cell._rateText = Ui::Label(root, "Rate", "", RectDef::At(Anchor::TopRight, {-24, -8}, {84, 56}),
                                   {.size = 46, .color = Gold});
        Object& rate = cell._rateText->GetObject();
        rate.SetActive(false);
        Ui::PopIn(rate).SetLocalEulerAngles({0, 0, -10});
    }

    static ResultRoulette& AddRoulette(Object& parent) {
        Object& root = Ui::Node(parent, "Roulette", RectDef::Centered({2 * RouletteReach + 20, 92}, {0, RouletteY}));
        auto& roulette = root.Add<ResultRoulette>();
        Ui::Plate(root, "Frame", RectDef::Stretched(), Navy);
        float left = -RouletteReach;
        for (std::size_t index = 0; index < ResultRoulette::SegmentCount; ++index) {
            // `Borders` holds the inner borders; the last segment has none to its right and ends
            // at the roulette's end.
            const float right = index < ResultRoulette::Borders.size() ? ResultRoulette::Borders[index] : RouletteReach;
            // Each panel is 4 narrower than its span, which leaves 2 free at either side. If the
            // first border were at -150, the span from -242 would be 92 wide, and its panel 88
            // wide around -196.
            const RectDef rect = RectDef::Centered({right - left - 4, 72}, {(left + right) / 2, 0});
            Object& segment = Ui::Panel(root, "Segment", rect, SegmentColors[index], 14);
            roulette._rateTextList[index] =
                Ui::Label(segment, "Rate", "", RectDef::Stretched({4, 4, 4, 8}), {.size = 38});
            left = right;
        }
        // Anchored to the middle of the top edge, so the arrow's x is measured from the same
        // origin as the borders. It starts at 12 - 242 = -230, just inside the left end.
        const RectDef arrowStart = RectDef::At(Anchor::Top, {12 - RouletteReach, 2}, Vec2(56));
        roulette._arrowTrn = Ui::Icon(root, "Arrow", "Roulette/Pointer", arrowStart).Rect();
        return roulette;
    }

    /// The button has been built in its place, and is moved out of view.
    static HybridResultPanel::SlidingButton Park(Button& button) {
        Object& object = button.GetObject();
        // Marks the button's place before the next line moves the button away; the order matters,
        // as the marker copies the current rectangle. It shares the button's parent, so the two
        // positions can be compared directly. The bonus button goes from -302 to -862.
        Object& dest = Ui::Node(*object.Parent(), object.Name() + "Dest", button.Rect().Def());
        button.Rect().SetAnchoredPosition(button.Rect().AnchoredPosition() - Vec2(0, SlideDistance));
        button.SetGreysOut(false);
        object.SetActive(false);
        return {button, dest};
    }

    static void AddButtons(HybridResultPanel& panel) {
        Object& root = panel.GetObject();
        Button& bonus = Ui::VideoButton(root, "BonusBtn", RectDef::Centered({440, 108}, {0, BonusY}), "Multiply!", 46);
        Ui::FaceOf(bonus.GetObject()).GetObject().Add<Shine>();
        panel._bonus = Park(bonus);
        panel._next = Park(Ui::PushButton(root, "NextBtn", RectDef::Centered({440, Ui::TouchSize}, {0, NextY}),
                                          {.text = "Next", .textSize = 36}));
        // Two buttons share this rectangle, so no more than one of them should be shown at a time.
        const RectDef lone = RectDef::Centered({440, 108}, {0, LoneButtonY});
        panel._loseNext = Park(Ui::PushButton(root, "LoseNextBtn", lone, {.text = "Next", .textSize = 46}));
        panel._simpleNext = Park(Ui::PushButton(root, "SimpleNextBtn", lone, {.text = "Next", .textSize = 46}));
    }

    static HybridResultPanel& Build(Object& canvas) {
        Object& root = Ui::Node(canvas, "ResultPanel");
        root.SetActive(false);
        auto& panel = root.Add<HybridResultPanel>();
        panel._bg = Ui::Node(root, "Bg")
                        .Add<RoundedRect>(
                            RoundedRectDef{.color = White.WithAlpha(0), .top = Blue, .bottom = Ice.Lighter(0.2f)});
        // The moods and the figure need this group as their parent, so it is made before them.
        panel._upperGroup = Ui::Group(root, "Upper");
        Object& upper = panel._upperGroup->GetObject();
        panel._victoryImgObj = AddVictoryMood(upper);
        panel._loseImgObj = AddDefeatMood(upper);
        AddFigure(panel, upper);
        AddRewards(panel);
        panel._roulette = AddRoulette(root);
        AddButtons(panel);
        return panel;
    }
};

HybridResultPanel& AddResultScreen(Object& canvas) {
    return HybridResultBlueprint::Build(canvas);
}

// The path is the prefix followed by the cell's template name; code that makes a cell has to ask
// for exactly that.
void RegisterRewardCell() {
    Templates::Register(std::string(ResourcesData::HybridUIPrefabsPath) + RewardCell::TemplateName,
                        HybridResultBlueprint::BuildRewardCell);
}

}  // namespace brisquel
