/*
 * Sends pointer, wheel, key and text events to real controls and checks what they report. The
 * buttons made by the fixture's helper add to one shared click count, so a tap that lands on the
 * wrong button shows up as well. Gestures that glide or settle need simulated time before their
 * result can be read.
 */
#include <fmt/format.h>

#include "engine/ui/highlight_mask.h"
#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tap_hold.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/virtual_stick.h"

namespace brisquel {
namespace {

using ControlsTest = UiTest;
using enum InputEvent::Type;

TEST_F(ControlsTest, AClickNeedsPressAndReleaseOnAReachableButton) {
    Button& button = AddButton(canvas, RectDef::Centered({100, 100}));
    Tap(middle);
    EXPECT_EQ(clicks, 1);

    // From here to the cover, each gesture must fail to click: released elsewhere, button of zero
    // size, button not interactable, press cancelled before its release.
    Drag(middle, {0, 0});
    button.GetObject().SetLocalScale(0);
    Tap(middle);
    button.GetObject().SetLocalScale(1);
    button.SetInteractable(false);
    Tap(middle);
    button.SetInteractable(true);
    Send({PointerDown, middle});
    Send({Cancel});
    Send({PointerUp, middle});
    Object& front = Object::Create("Front").Add<Canvas>(1).GetObject();
    // Invisible, but in a canvas above the button, so it still catches the tap.
    UiRect::AddChild(front, "Cover").Add<RoundedRect>().SetAlpha(0);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Pressed().Value());

    // The group leaves the cover's opacity alone and only stops it from blocking, so the same tap
    // now gets through.
    front.Add<UiGroup>(1, false);
    Tap(middle);
    EXPECT_EQ(clicks, 2);
}

// A hold that the test switches by hand, so that it can begin or end between a press and its
// release.
class SwitchedHold final : public TapHold {
public:
    bool HoldsTaps() const override { return isHolding; }

    bool isHolding = true;
};

// Also when the hold begins while the finger is down; the tap goes to nothing beneath it either.
TEST_F(ControlsTest, AHeldButtonTakesNoTapYetKeepsThePointerAndItsLook) {
    // A larger button beneath the held one. It adds to the same count, so a tap that fell through
    // would be seen.
    AddButton(canvas, RectDef::Centered({200, 200}));
    Object& panel = UiRect::AddChild(canvas, "Panel", RectDef::Stretched());
    SwitchedHold& hold = panel.Add<SwitchedHold>();
    Button& button = AddButton(panel, RectDef::Centered({100, 100}));
    Tap(middle);
    EXPECT_FALSE(button.TakesTaps());
    // Holding differs from disabling: the button refuses the tap but does not turn grey.
    EXPECT_FALSE(button.IsGrey());

    hold.isHolding = false;
    Send({PointerDown, middle});
    hold.isHolding = true;
    Send({PointerUp, middle});
    EXPECT_EQ(clicks, 0);

    hold.isHolding = false;
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AScrollViewTakesDragsFromItsButtonsGlidesAndStaysWithinItsEnds) {
    Object& window = UiRect::AddChild(canvas, "Window", RectDef::Centered({400, 400}));
    UiRect& content = AddRect(window, RectDef::TopBar(1000));
    auto& view = window.Add<ScrollView>(content);
    AddButton(content.GetObject(), RectDef::Stretched());

    // The window covers y from 368 to 768, while the button fills the 1000 high content and
    // reaches far below it. This tap hits the button's rectangle outside the window and must not
    // count.
    Tap({320, 100});
    Drag(middle, middle + Vec2(0, 100));
    EXPECT_EQ(clicks, 0);
    RunSeconds(3);
    // The finger moved the content by 100; anything beyond that is the glide after release.
    EXPECT_GT(content.AnchoredPosition().y, 150);

    Drag(middle, middle + Vec2(0, 550), 3);
    RunSeconds(3);
    // The content is 1000 high and the window 400, so scrolling ends at 600.
    EXPECT_EQ(content.AnchoredPosition().y, 600);
    Send({Wheel, middle, {0, 50}});
    EXPECT_EQ(content.AnchoredPosition().y, 0);

    view.SetEnabled(false);
    // With the view switched off nothing takes the drag away from the button, and as it starts and
    // ends on the button it counts as a click.
    Drag(middle, middle + Vec2(0, 100));
    EXPECT_EQ(content.AnchoredPosition().y, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ASwipeTurnsOnePageAndNoFurtherThanTheLast) {
    auto& pages = UiRect::AddChild(canvas, "Pages").Add<PagedScrollView>();
    pages.SetPageCount(3);
    // Pages count from 0, so the last of three is 2 and the third swipe has to spring back.
    for (const float expected : {1, 2, 2}) {
        Drag(middle, middle - Vec2(200, 0), 4);
        RunSeconds(1);
        EXPECT_EQ(pages.Position().Value(), expected);
    }
}

TEST_F(ControlsTest, AFocusedFieldHasTheKeysToItself) {
    auto& field =
        UiRect::AddChild(canvas, "Field", RectDef::Centered({200, 80})).Add<TextField>(TextFieldDef{.maxLength = 3});
    std::vector<std::string> ended;
    field.EditEnded().Subscribe(field, [&](const std::string& text) { ended.push_back(text); });
    Tap(middle);
    // The limit of 3 counts characters and not bytes, so x is dropped; backspace then removes the
    // last character whole and leaves two.
    Send({.type = InputEvent::Type::Text, .text = "wé雪x"});
    Send({.type = KeyDown, .key = Key::Backspace});
    Send({.type = KeyDown, .key = Key{'w'}});
    // A focused field swallows the key, so it does not steer. After the tap elsewhere has ended
    // the edit, the same key does.
    EXPECT_EQ(Input::Steering(), Vec2(0));

    Tap({5, 5});
    EXPECT_THAT(ended, testing::ElementsAre("wé"));
    Send({.type = KeyDown, .key = Key{'w'}});
    EXPECT_EQ(Input::Steering(), Vec2(0, 1));
}

TEST_F(ControlsTest, AFieldKeepsOutMarksThatHideOrReorderItsText) {
    auto& field = UiRect::AddChild(canvas, "Field", RectDef::Centered({200, 80})).Add<TextField>(TextFieldDef{});
    Tap(middle);
    // DEL, two C1 controls, and the embeddings, overrides and isolates of either direction.
    for (const std::string_view mark : {"\x7F", "\u0085", "\u009B", "\u202A", "\u202C", "\u202E", "\u2066", "\u2069"}) {
        Send({.type = InputEvent::Type::Text, .text = fmt::format("a{}b", mark)});
    }
    // These lie just outside the banned ranges: ~ comes right before DEL, U+00A0 right after the
    // C1 controls and U+2070 shortly after the isolates. They must be kept.
    Send({.type = InputEvent::Type::Text, .text = "~\u00A0\u2070"});
    EXPECT_EQ(field.GetText(), "abababababababab~\u00A0\u2070");
}

TEST_F(ControlsTest, AFieldKeepsOutWhatNoFaceDrawsAndTheMarksThatOnlyShapeAnEmoji) {
    auto& field = UiRect::AddChild(canvas, "Field", RectDef::Centered({200, 80})).Add<TextField>(TextFieldDef{});
    Tap(middle);
    // A party face that neither face has, a heart's emoji selector, a skin tone, a joiner and a tag.
    Send({.type = InputEvent::Type::Text, .text = "Bob😀\U0001F973❤\uFE0F👍\U0001F3FD\u200D🐧\U000E0067雪"});
    // Only the unwanted code points go, and the rest of the same input stays in order.
    EXPECT_EQ(field.GetText(), "Bob😀❤👍🐧雪");
}

TEST_F(ControlsTest, TheStickPicksUpAFingerThatWasDownBeforeItAppeared) {
    Send({PointerDown, middle});
    auto& stick = UiRect::AddChild(canvas, "Stick").Add<VirtualStick>();
    // Gives the new stick a frame in which to find the finger that is already down; it never
    // receives a press of its own.
    RunFrames(1);
    Send({PointerMove, middle + Vec2(300, 0)});
    // However far the finger goes, the direction is no longer than 1.
    EXPECT_EQ(stick.Direction(), Vec2(1, 0));
    Send({PointerUp, middle});
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(ControlsTest, TheHighlightMaskLetsOnlyItsTargetBeTapped) {
    AddButton(canvas, RectDef::Stretched());
    Button& target = AddButton(canvas, RectDef::Centered({100, 100}));
    UiRect::AddChild(canvas, "Guide").Add<HighlightMask>().Play(target.Rect());
    // This point lies on the stretched button, which the mask has to cover; only the second tap
    // may count.
    Tap({10, 10});
    Tap(middle);
    EXPECT_EQ(clicks, 1);

    target.GetObject().Destroy();
    // The mask closes by itself once its target is gone, without being told.
    RunFrames(1);
    EXPECT_EQ(HighlightMask::Open(), nullptr);
}

}  // namespace
}  // namespace brisquel
