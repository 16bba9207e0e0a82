/*
 * Builds the two panels that can end a race, each on a dark cover that starts switched off. Both
 * follow one path: cover, panel component, a content area that stays clear of wallet and ad, then
 * a headline and buttons whose references go into the panel. The parts pop in one after the other
 * by growing delays. The winner's panel also gets a roulette, which receives its sectors as data
 * and its cells and labels as builder functions.
 */
#include "content/normal/result_panels.h"

#include "content/kit/ui_controls.h"
#include "content/kit/ui_motion.h"
#include "framework/popup/opening.h"
#include "screens/race/normal/bonus_roulette.h"
#include "screens/race/normal/clear_panel.h"
#include "screens/race/normal/game_over_panel.h"

namespace brisquel {
namespace {

using namespace Palette;

constexpr float ButtonWidth = 440;
constexpr float WalletDepth = 100;
constexpr float RouletteRadius = 230;
const Vec2 RouletteSize{2 * RouletteRadius, RouletteRadius};
// The first number of each sector is its share of the half circle in percent. The shares must add
// up to 100, as 23 + 19 + 16 + 19 + 23 do, or the dividers would no longer split the whole half
// circle.
const std::vector<ArrowRateValue> Sectors{{23, 2}, {19, 3}, {16, 5}, {19, 3}, {23, 2}};

Object& AddCover(Object& canvas, std::string name) {
    Object& root = Ui::Dimmer(canvas, std::move(name), 0.8f).GetObject();
    root.SetActive(false);
    // Makes the cover a panel in the sense of `PopIn`, so the delays of the parts below belong to
    // this panel's show.
    root.Add<Opening>();
    return root;
}

/// The room between the wallet and an ad of that height.
Object& AddContent(Object& root, float adHeight) {
    return Ui::Node(root, "Content", RectDef::Stretched({.top = WalletDepth, .bottom = adHeight}));
}

/// A picture that stands on a ribbon with the title.
Object& AddHeadline(Object& parent, float y, std::string_view picture, std::string title, Color ribbon) {
    // The pop is on the shared parent, so picture and ribbon spring up as one.
    Object& headline = Ui::PopIn(Ui::Node(parent, "Headline", RectDef::Centered({}, {0, y})));
    Ui::Icon(headline, "Picture", picture, RectDef::Centered(Vec2(190), {0, 130}));
    Object& band = Ui::Panel(headline, "Ribbon", RectDef::Centered({500, 104}), ribbon, 28);
    // Tilts the title as well, because the label is a child of the band.
    band.SetLocalEulerAngles({0, 0, 2});
    Ui::Label(band, "Title", std::move(title), RectDef::Stretched({24, 24, 0, 10}), {.size = 58});
    return headline;
}

/// A video button that shows a sum of coins; returns the sum's text.
Text& AddCoinSum(const Button& button) {
    // The face gets its whole content here, so the button should come without text or icon of its
    // own.
    Object& face = Ui::FaceOf(button.GetObject()).GetObject();
    Ui::Icon(face, "Video", "Icon/Play", RectDef::Docked(Anchor::Left, {20, 0}, Vec2(68)));
    // The left inset of 116 clears the video icon, which ends at 88. Inside the sum the coin
    // reaches from -12 to 68, and the number starts after it at 72.
    Object& sum =
        Ui::Plate(face, "Sum", RectDef::Stretched({116, 20, 16, 16}), Orange.Darker(0.15f), Ui::Pill).GetObject();
    Ui::Icon(sum, "Coin", "Icon/Coin", RectDef::At(Anchor::Left, {28, 0}, Vec2(80)));
    return Ui::Label(sum, "Count", "", RectDef::Stretched({72, 20, 0, 2}), {.size = 50});
}

RectDef ButtonAt(float y, float height) {
    return RectDef::Centered({ButtonWidth, height}, {0, y});
}

void BuildRateCell(Object& root) {
    root.Add<UiRect>(RectDef::Centered(RouletteSize));
    // Cell and glow both span the full half circle and fill along it, so a fill amount can cut a
    // single sector out of each.
    root.Add<Image>(ImageDef{.sprite = "Roulette/Cell"}).SetFillMethod(FillMethod::HalfCircle);
    Image& highlight = Ui::Icon(root, "On", "Roulette/Glow", RectDef::Stretched());
    highlight.SetFillMethod(FillMethod::HalfCircle);
    highlight.GetObject().SetActive(false);
}

void BuildRateLabel(Object& root) {
    root.Add<UiRect>(RectDef::Centered({84, 60}));
    root.Add<Text>("", Ui::StyleOf({.size = 46}));
}

/// Turns about the middle of the roulette's bottom side.
Object& AddSpoke(Object& wheel, std::string name) {
    // Has no size, so children are placed relative to the turning point itself, and turning the
    // spoke swings them along the arc.
    return Ui::Node(wheel, std::move(name), RectDef::At(Anchor::Bottom, {}, {}));
}

void AddDividers(Object& wheel) {
    float percent = 0;
    // Draws a line after each sector but the last, so five sectors give four lines. Comparing
    // `index + 1` also copes with an empty list, where `size() - 1` would wrap round to a huge
    // number.
    for (std::size_t index = 0; index + 1 < Sectors.size(); ++index) {
        percent += Sectors[index]._rate;
        Object& spoke = AddSpoke(wheel, "Divider");
        // Maps 0 to 100 percent onto 90 to -90 degrees, 1.8 degrees for each percent. After the
        // first sector, 23 percent gives 90 - 41.4 = 48.6 degrees.
        spoke.SetLocalEulerAngles({0, 0, 90 - 1.8f * percent});
        // Covers 96 to 228 units from the turning point, so it ends just inside the radius of 230.
        Ui::Plate(spoke, "Line", RectDef::Centered({6, 132}, {0, 162}), White, 3);
    }
}

}  // namespace

BonusRoulette& ResultPanelsBlueprint::AddRoulette(Object& parent, float bottom) {
    // `bottom` is the height of the lower edge, measured from the parent's middle. The node is
    // placed by its own middle, so half of its height is added: -116 gives -1.
    Object& wheel = Ui::Node(parent, "Roulette", RectDef::Centered(RouletteSize, {0, bottom + RouletteRadius / 2}));
    BonusRoulette& roulette = Ui::PopIn(wheel, 0.1f).Add<BonusRoulette>();
    roulette._magnifyRateList = Sectors;
    roulette._rateCellObj = BuildRateCell;
    roulette._textMagnificationObj = BuildRateLabel;

    Ui::Icon(wheel, "Frame", "Roulette/Frame", RectDef::Stretched(Insets::All(-20)));
    // This empty node holds a place between frame and dividers, so whatever is put into it later
    // still comes before the dividers in the order of children.
    roulette._cellParentTrn = Ui::Node(wheel, "Cells");
    AddDividers(wheel);
    roulette._bonusRouletteParentTrn = UiRect::Of(Ui::Node(wheel, "Labels"));
    roulette._arrowTrn = AddSpoke(wheel, "Arrow");
    // Its middle is 50 above the turning point and its height 172, so it reaches from 36 below
    // that point to 136 above.
    Ui::Icon(*roulette._arrowTrn, "Needle", "Roulette/Needle", RectDef::Centered({72, 172}, {0, 50}));
    return roulette;
}

ClearPanel& ResultPanelsBlueprint::BuildClear(Object& canvas) {
    Object& root = AddCover(canvas, "ClearPanel");
    ClearPanel& panel = root.Add<ClearPanel>();
    Object& content = AddContent(root, Ui::RectangleAdSize.y + Ui::Margin);
    Ui::Rays(content, "Rays", RectDef::Centered(Vec2(520), {0, 310}), Gold.WithAlpha(0.6f));
    // Hangs on the root, not the content, so that it rains over the wallet and ad areas too. Index
    // 0 moves it ahead of the content, which was added earlier.
    Ui::Confetti(root).SetSiblingIndex(0);
    AddHeadline(content, 205, "Icon/Trophy", "YOU WIN!", Blue);
    panel._roulette = AddRoulette(content, -116);

    panel._rewardBtn = Ui::PushButton(content, "RewardBtn", ButtonAt(-220, 112), {.color = Amber});
    Ui::FaceOf(Ui::PopIn(panel._rewardBtn->GetObject(), 0.2f)).GetObject().Add<Shine>();
    panel._coinText = AddCoinSum(*panel._rewardBtn);

    panel._nextBtn =
        Ui::PushButton(content, "NextBtn", ButtonAt(-332, Ui::TouchSize), {.text = "Next", .textSize = 34});
    Ui::PopIn(panel._nextBtn->GetObject(), 0.3f);
    // The word "Next" is also the text for the coins: the panel gets this same caption, not a
    // second label.
    panel._getCoinText = Ui::CaptionOf(*panel._nextBtn);
    for (const Ref<Button>& button : {panel._rewardBtn, panel._nextBtn}) button->SetGreysOut(false);
    return panel;
}

GameOverPanel& ResultPanelsBlueprint::BuildGameOver(Object& canvas) {
    Object& root = AddCover(canvas, "GameOverPanel");
    GameOverPanel& panel = root.Add<GameOverPanel>();
    Object& content = AddContent(root, Ui::BannerHeight);
    Object& headline = AddHeadline(content, 150, "Decor/SadSnowman", "SO CLOSE!", Red);
    // `AddHeadline` made the picture 190 wide. This enlarges it upwards: the lower edge barely
    // moves, from 130 - 95 = 35 to 168 - 130 = 38. The lookup goes by name and its result is used
    // unchecked, so "Picture" must match the name given there.
    UiRect::Of(*headline.Find("Picture")).Set(RectDef::Centered(Vec2(260), {0, 168}));

    panel._addCoinBtn = Ui::PushButton(content, "AddCoinBtn", ButtonAt(-30, 112), {.color = Amber});
    panel._multCoinText = AddCoinSum(*panel._addCoinBtn);
    // A child of the button, so the tag springs up with it and needs no pop of its own.
    Object& tag = Ui::Panel(Ui::PopIn(panel._addCoinBtn->GetObject(), 0.1f), "Tag",
                            RectDef::At(Anchor::TopRight, {-28, 4}, {116, 58}), Purple, 18);
    tag.SetLocalEulerAngles({0, 0, -8});
    panel._multText = Ui::Label(tag, "MultText", "", RectDef::Stretched({8, 8, 0, 8}), {.size = 30});

    // The three buttons are 136 apart and 112 high, which leaves gaps of 24.
    panel._skipLevelBtn = Ui::VideoButton(content, "SkipLevelBtn", ButtonAt(-166, 112), "Skip Level", 44);
    Ui::PopIn(panel._skipLevelBtn->GetObject(), 0.2f);
    panel._nextBtn = Ui::PushButton(content, "NextBtn", ButtonAt(-302, 112),
                                    {.text = "Try Again", .icon = "Icon/Retry", .textSize = 44});
    Ui::PopIn(panel._nextBtn->GetObject(), 0.3f);
    return panel;
}

}  // namespace brisquel
