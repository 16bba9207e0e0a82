/*
 * Builds the controls by dressing objects with pieces from the kit, adding the component that
 * handles input, and subscribing the visual response to it. Push buttons are panels whose face
 * sinks, while bare buttons and links shrink a "Face" child instead. Buttons and switches share
 * one click sound. Subscriptions capture references to child objects, so the children are built
 * before the handlers that move or recolour them.
 */
#include "content/kit/ui_controls.h"

#include "engine/ui/ui_tweens.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"

namespace brisquel::Ui {
namespace {

using namespace Palette;

// Less than the 8 units of lip under a panel's face, so a pressed button still shows 2 of them.
constexpr float SinkDepth = 6;
constexpr float PressedScale = 0.94f;

// The manager is looked up at the click, not here, so a button may be built before the audio
// exists; a click without a manager is silent.
void ClickAudibly(Button& button) {
    button.Clicked().Subscribe(button, [] {
        if (KDAudioManager* audio = KDAudioManager::I()) audio->PlaySE(HybridSeName::Tap);
    });
}

// Measures the face, so that must have its rectangle already. Without text, no "Caption" child is
// made, and a lone icon takes 72% of the shorter side. With both, text of 38 on a face 80 high
// gets an icon of 57, and the caption starts 16 + 57 + 6 = 79 from the left.
void AddCaption(Object& face, const ButtonDef& def) {
    const Vec2 room = UiRect::Of(face).Size();
    if (def.text.empty()) {
        if (!def.icon.empty()) Icon(face, "Icon", def.icon, RectDef::Centered(Vec2(std::min(room.x, room.y) * 0.72f)));
        return;
    }
    Insets margins{16, 16, 0, 2};
    if (!def.icon.empty()) {
        const float size = std::min(def.textSize * 1.5f, room.y * 0.76f);
        Icon(face, "Icon", def.icon, RectDef::Docked(Anchor::Left, {18, 0}, Vec2(size)));
        margins.left += size + 6;
    }
    Label(face, "Caption", def.text, RectDef::Stretched(margins), {.size = def.textSize});
}

RoundedRect& Ring(Object& parent, std::string name, float diameter, Color fill) {
    return Node(parent, std::move(name), RectDef::Centered(Vec2(diameter)))
        .Add<RoundedRect>(RoundedRectDef{.radius = Pill,
                                         .top = fill,
                                         .bottom = fill,
                                         .borderWidth = 5,
                                         .borderColor = White.WithAlpha(0.9f),
                                         .takesPointer = false});
}

}  // namespace

// The button component sits on the panel while the caption and icon hang under the face, so they
// sink together and the lip stays still. The resting position is captured once, and both states
// are worked out from it, so repeated presses cannot add up to a drift.
Button& PushButton(Object& parent, std::string name, const RectDef& rect, const ButtonDef& def) {
    Object& panel = Panel(parent, std::move(name), rect, def.color, def.radius);
    UiRect& face = FaceOf(panel).Rect();
    AddCaption(face.GetObject(), def);
    Button& button = panel.Add<Button>();
    button.Pressed().OnChange(face, [&face, rest = face.AnchoredPosition()](bool isPressed) {
        face.SetAnchoredPosition(rest - Vec2(0, isPressed ? SinkDepth : 0));
    });
    ClickAudibly(button);
    return button;
}

Button& VideoButton(Object& parent, std::string name, const RectDef& rect, std::string text, float textSize) {
    return PushButton(parent, std::move(name), rect,
                      {.text = std::move(text), .icon = "Icon/Play", .color = Amber, .textSize = textSize});
}

Button& CloseButton(Object& panel, std::string name) {
    return PushButton(panel, std::move(name), RectDef::At(Anchor::TopRight, {-30, -6}, Vec2(TouchSize)),
                      {.icon = "Icon/Close", .color = Red, .radius = 30});
}

// The lookup goes by the name that `AddCaption` and `Link` give the label, and its result is used
// unchecked: the button must have been made with text.
Text& CaptionOf(const Button& button) {
    return *button.GetObject().Find("Caption")->Get<Text>();
}

Button& BareButton(Object& parent, std::string name, const RectDef& rect) {
    Button& button = Node(parent, std::move(name), rect).Add<Button>();
    // Must stay the first child, because `Link` fetches it by index.
    Object& face = Node(button.GetObject(), "Face");
    button.Pressed().OnChange(face, [&face](bool isPressed) { face.SetLocalScale(isPressed ? PressedScale : 1); });
    ClickAudibly(button);
    return button;
}

Button& Link(Object& parent, std::string name, const RectDef& rect, std::string text) {
    Button& button = BareButton(parent, std::move(name), rect);
    Object& face = button.GetObject().Child(0);
    const Text& caption =
        Label(face, "Caption", std::move(text), RectDef::Stretched(), {.size = 26, .color = Blue, .isOutlined = false});
    // The line is as wide as the typeset words, not their rectangle, so the caption has to be made
    // first.
    Plate(face, "Underline", RectDef::Centered({caption.Typeset().bounds.Size().x, 3}, {0, -18}), Blue);
    return button;
}

Toggle& Switch(Object& parent, std::string name, const RectDef& rect) {
    Toggle& toggle = Node(parent, std::move(name), rect).Add<Toggle>();
    // The knob, 72 high on a track of 60, stands out by 6 above and below. Moved 30 to either
    // side, its edge lies at 62, just past the track's end at 60.
    RoundedRect& track = Plate(toggle.GetObject(), "Track", RectDef::Centered({120, 60}), Grey, Pill);
    UiRect& knob = UiRect::Of(Panel(track.GetObject(), "Knob", RectDef::Centered({64, 72}), White, 32));
    toggle.Value().Subscribe(toggle, [&track, &knob](bool isOn) {
        track.SetColor(isOn ? Green : Grey);
        knob.SetAnchoredPosition({isOn ? 30 : -30, 0});
    });
    // The sound hangs on the click, not on the value's subscription above.
    ClickAudibly(toggle);
    return toggle;
}

TextField& Field(Object& parent, std::string name, const RectDef& rect, std::string placeholder, TextFieldDef def) {
    Object& box = Node(parent, std::move(name), rect);
    box.Add<RoundedRect>(RoundedRectDef{.radius = Radius, .borderWidth = 4, .borderColor = Ice});
    const RectDef inside = RectDef::Stretched({20, 20, 4, 4});
    // Both labels share one rectangle, so the typed text appears just where the placeholder stood.
    // Whatever label and placeholder the caller put in `def` are replaced; its other settings pass
    // through.
    def.label = Label(box, "Value", "", inside, {.color = Navy, .isOutlined = false, .hasTags = false});
    def.placeholder =
        Label(box, "Placeholder", std::move(placeholder), inside, {.color = Grey, .isOutlined = false}).GetObject();
    return box.Add<TextField>(def);
}

ScrollView& ScrollList(Object& parent, std::string name, const RectDef& rect, LayoutDef layout) {
    Object& window = Node(parent, std::move(name), rect);
    Object& content = Node(window, "Content", RectDef::TopBar(0));
    // Overrides the caller's choice: the content starts with no height and has to grow with its
    // children for the view to have something to scroll.
    layout.fitsHeight = true;
    content.Add<Layout>(layout);
    return window.Add<ScrollView>(UiRect::Of(content));
}

VirtualStick& Stick(Object& parent, std::string name) {
    Object& area = Node(parent, std::move(name));
    Object& base = Ring(area, "Base", 190, Navy.WithAlpha(0.18f)).GetObject();
    // A child of the base, so it goes along wherever the base is moved.
    Object& knob = Ring(base, "Knob", 88, Blue.WithAlpha(0.8f)).GetObject();
    return area.Add<VirtualStick>(VirtualStickDef{.base = base, .knob = knob, .radius = 70});
}

HighlightMask& Spotlight(Object& parent, std::string name) {
    Object& cover = Node(parent, std::move(name));
    // An empty point that the mask is given as its marker. The hand hangs from it and so follows
    // it, while the tween moves the hand relative to it, 0.45 seconds each way.
    Object& marker = Node(cover, "Marker", RectDef::Centered({}));
    UiRect& hand = Icon(marker, "Hand", "Icon/Hand", RectDef::Centered(Vec2(120), {36, -84})).Rect();
    Tweens::AnchoredMove(hand, {20, -56}, 0.45f).SetEase(Ease::InOutSine).SetLoops(LoopForever, LoopType::Yoyo);
    return cover.Add<HighlightMask>(HighlightMaskDef{.color = Navy.Darker(0.35f).WithAlpha(0.72f), .marker = marker});
}

}  // namespace brisquel::Ui
