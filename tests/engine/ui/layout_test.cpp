/*
 * Checks where rectangles and letters end up, mostly without drawing. The canvas is 640 wide and
 * at least 1136 high, with y upwards from the bottom, and the expected positions are sums of
 * insets, sizes and gaps on it. Changes to the screen and to the order of children are picked up
 * by the next frame, while a forced layout is done at once. The last test needs no canvas, as it
 * deals with tags and UTF-8 alone.
 */
#include "engine/ui/layout.h"

#include "engine/core/utf8.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace brisquel {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsFollowTheScreensShape) {
    UiRect& bar = AddRect(canvas, RectDef::TopBar(100, Insets::All(20)));
    UiRect& icon = AddRect(bar.GetObject(), RectDef::Docked(Anchor::Right, {-10, 0}, {50, 50}));
    // The bar runs from 20 to 620, so the icon's right edge is at 610 and its centre at 585.
    // Vertically the centre is 1136 - 20 - 50 = 1066.
    EXPECT_THAT(icon.WorldCenter(), IsNear({585, 1066, 0}));

    // A tall screen makes the canvas higher: 320 pixels for 640 units is a half, so 700 pixels
    // give 1400 units and the centre moves to 1330.
    Screen::SetSize({320, 700});
    RunFrames(1);
    EXPECT_THAT(icon.WorldCenter(), IsNear({585, 1330, 0}));

    // A wide screen keeps the canvas at 640 by 1136 and centres it. The top middle of the screen
    // is therefore its top middle, with y turned over.
    Screen::SetSize({1280, 568});
    RunFrames(1);
    EXPECT_THAT(icon.WorldCenter(), IsNear({585, 1066, 0}));
    EXPECT_EQ(Screen::ToCanvas({640, 0}), Vec2(320, 1136));
}

TEST_F(LayoutTest, TheTransformAndTheAnchoredPositionAreOneValue) {
    Object& panel = AddRect(canvas, RectDef::Docked(Anchor::BottomLeft, {}, {200, 100})).GetObject();
    UiRect& rect = AddRect(panel, RectDef::Stretched());
    rect.GetObject().Translate({5, 7, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(5, 7));

    const Area before = rect.WorldArea();
    // By default a new parent leaves the rectangle where it was in the world. With false, as
    // below, it keeps its own settings instead and stretches over the new parent.
    rect.GetObject().SetParent(&canvas);
    EXPECT_EQ(rect.WorldArea(), before);

    rect.Set(RectDef::Stretched());
    rect.GetObject().SetParent(&panel, false);
    EXPECT_EQ(rect.WorldArea(), (Area{{0, 0}, {200, 100}}));
}

TEST_F(LayoutTest, NestedLayoutsFitTheirContentWhenForcedEvenWhileInactive) {
    canvas.SetActive(false);
    UiRect& list = AddRect(canvas, RectDef::TopBar(0));
    auto& layout = list.GetObject().Add<Layout>(
        LayoutDef{.spacing = Vec2(10), .padding = Insets::All(20), .stretchesChildren = true, .fitsHeight = true});
    UiRect& grid = AddRect(list.GetObject(), {});
    grid.GetObject().Add<Layout>(
        LayoutDef{.flow = LayoutFlow::Grid, .spacing = Vec2(10), .columns = 2, .fitsHeight = true});
    for (int i = 0; i < 3; ++i) AddRect(grid.GetObject(), RectDef::Centered({100, 50}));
    // Inactive, so it takes no room; its height of 999 would spoil the sums below.
    AddRect(list.GetObject(), RectDef::Centered({10, 999})).GetObject().SetActive(false);
    UiRect& row = AddRect(list.GetObject(), RectDef::Centered({10, 80}));

    layout.Force();
    // 640 less the padding of 20 on both sides is 600. Three cells in two columns need two rows:
    // 50 + 10 + 50 = 110.
    EXPECT_EQ(grid.Size(), Vec2(600, 110));
    // The two columns are 210 wide together and centred in the grid, so the first starts at 20 +
    // 195 = 215 and its middle is at 265. Its second row is centred 20 + 50 + 10 + 25 = 105 below
    // the top.
    EXPECT_THAT(grid.GetObject().Child(2).Position(), IsNear({265, 1136 - 105, 0}));
    EXPECT_EQ(row.AnchoredPosition(), Vec2(320, -180));
    // 20 + 110 + 10 + 80 + 20 = 240, which needs the grid's height to be settled first.
    EXPECT_EQ(list.Height(), 240);

    canvas.SetActive(true);
    row.GetObject().SetSiblingIndex(0);
    RunFrames(1);
    // Now first in the list: 20 of padding and half of its height of 80.
    EXPECT_EQ(row.AnchoredPosition(), Vec2(320, -60));
}

TEST_F(LayoutTest, TextWrapsOrShrinksIntoItsBox) {
    const Area box{{0, 0}, {200, 400}};
    // The second text has no spaces, so it can only wrap between characters.
    for (const char* text : {"roll the snowball over the bridge", "ヘッダーバナーの表示・非表示"}) {
        const TextLayout wrapped = LayOutText(text, {.wraps = true}, box);
        EXPECT_EQ(wrapped.fontSize, 32);
        EXPECT_LE(wrapped.bounds.Size().x, 201);
        EXPECT_GT(wrapped.bounds.Size().y, 70);

        const TextLayout shrunk = LayOutText(text, {.minScale = 0.1f}, box);
        // The lower bound makes sure that the text shrinks no further than the box demands.
        EXPECT_THAT(shrunk.bounds.Size().x, testing::AllOf(testing::Gt(180), testing::Le(201)));
    }
    // No letter fits into this box, but none may be dropped, and the wrapping has to come to an
    // end.
    EXPECT_EQ(LayOutText("abc", {.wraps = true}, {{0, 0}, {1, 1}}).letters.size(), 3u);

    auto& label =
        UiRect::AddChild(canvas, "Label", RectDef::Centered({0, 40})).Add<Text>("1", TextStyle(), TextFit::Width);
    const float narrow = label.Rect().Width();
    label.SetText("1111");
    // The box starts with no width and takes it from the text, right after the change and without
    // a frame.
    EXPECT_NEAR(label.Rect().Width(), 4 * narrow, 4);
}

TEST(TextTest, TagsColourAndBadBytesBecomeMarks) {
    const auto letters = LayOutText("a<color=#FF0000>b</color>c", {}, {}).letters;
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[1].color, Color::Hex(0xFF0000));
    EXPECT_FALSE(letters[2].color);
    // An unknown colour is no tag, so it stays as text, and so does the closing tag that then has
    // nothing to close.
    EXPECT_EQ(PlainText("<color=nope>1<2</color>", {}), "<color=nope>1<2</color>");
    EXPECT_EQ(PlainText("<color=red>x", {.hasTags = false}), "<color=red>x");

    // Each bad byte gives a mark of its own, the two of the cut-off sequence at the end included:
    // five bytes, five marks.
    EXPECT_EQ(DecodeUtf8("a\xFF\xC0\x80\xE3\x81"), U"a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    // The four characters take one, two, three and four bytes.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé雪😀")), "aé雪😀");
}

}  // namespace
}  // namespace brisquel
