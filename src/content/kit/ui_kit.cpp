/*
 * Builds the basic pieces of a screen, nearly all of them from `Node`, which adds a child with a
 * rectangle, plus a component that draws or arranges. Larger pieces call the smaller ones: a
 * titled panel is two panels and a label, a bar is two plates. Children added later are drawn over
 * earlier ones, so the order of the calls is the order of the layers. Several pieces measure their
 * new object to size what goes inside, so the parent should have its size first.
 */
#include "content/kit/ui_kit.h"

#include "engine/tween/tweens.h"

namespace brisquel::Ui {
namespace {

using namespace Palette;

// The strip at a panel's foot that the face leaves uncovered.
constexpr float LipHeight = 8;

/// Keeps a panel's lip a darker, cooler shade of its face.
class Lip : public Component {
public:
    // Colours the lip at once, so that it is right before the first late update comes round.
    Lip(RoundedRect& lip, RoundedRect& face) : _lip(lip), _face(face) { LateUpdate(); }

    RoundedRect& Face() const { return *_face; }

private:
    // Polled rather than notified, so callers just set the face's colour. A white face gives a lip
    // of 0.66, 0.7, 0.8; blue loses least, which makes the shade cooler.
    void LateUpdate() override { _lip->SetColor(_face->GetColor() * Color{0.66f, 0.7f, 0.8f}); }

    Ref<RoundedRect> _lip;
    Ref<RoundedRect> _face;
};

Object& Flow(Object& parent, std::string name, const RectDef& rect, const LayoutDef& def) {
    return Node(parent, std::move(name), rect).Add<Layout>(def).GetObject();
}

}  // namespace

Object& NewCanvas(Object& parent, std::string name, int order) {
    return parent.AddChild(std::move(name)).Add<Canvas>(order).GetObject();
}

Object& Node(Object& parent, std::string name, const RectDef& rect) {
    return UiRect::AddChild(parent, std::move(name), rect);
}

UiGroup& Group(Object& parent, std::string name, const RectDef& rect) {
    return Node(parent, std::move(name), rect).Add<UiGroup>();
}

Object& Row(Object& parent, std::string name, const RectDef& rect, float spacing) {
    return Flow(parent, std::move(name), rect, {.flow = LayoutFlow::Horizontal, .spacing = Vec2(spacing)});
}

Object& Column(Object& parent, std::string name, const RectDef& rect, float spacing) {
    return Flow(parent, std::move(name), rect, {.flow = LayoutFlow::Vertical, .spacing = Vec2(spacing)});
}

// Outline and drop shadow go on and off together. `fit` is not part of the style: `Label` passes
// it on separately, and so must anyone else who builds a text from this.
TextStyle StyleOf(const LabelDef& def) {
    return {.size = def.size,
            .color = def.color,
            .outline = def.isOutlined ? 0.1f : 0,
            .drop = def.isOutlined ? 0.06f : 0,
            .outlineColor = Navy,
            .align = def.align,
            .wraps = def.wraps,
            .hasTags = def.hasTags};
}

Text& Label(Object& parent, std::string name, std::string text, const RectDef& rect, const LabelDef& def) {
    return Node(parent, std::move(name), rect).Add<Text>(std::move(text), StyleOf(def), def.fit);
}

Text& Paragraph(Object& parent, std::string name, std::string text, const RectDef& rect, float size) {
    return Label(parent, std::move(name), std::move(text), rect,
                 {.size = size, .color = Navy, .wraps = true, .isOutlined = false});
}

Image& Icon(Object& parent, std::string name, std::string_view sprite, const RectDef& rect, Color tint) {
    return Node(parent, std::move(name), rect).Add<Image>(ImageDef{.sprite = sprite, .color = tint});
}

RoundedRect& Plate(Object& parent, std::string name, const RectDef& rect, Color color, float radius) {
    return Node(parent, std::move(name), rect)
        .Add<RoundedRect>(RoundedRectDef{.color = color, .radius = radius, .takesPointer = false});
}

Object& Panel(Object& parent, std::string name, const RectDef& rect, Color color, float radius) {
    Object& panel = Node(parent, std::move(name), rect);
    // Only the lower part is drawn, since the face hides the rest. A panel without a height yet is taken to be tall.
    const float height = UiRect::Of(panel).Height();
    // With a radius of 24 the lip is 56 high: its upper corners start at 32, just where the face's
    // lower ones end (8 + 24), so they stay hidden. A panel only 50 high caps the lip at 42,
    // keeping it 8 below the top.
    const float lipHeight = height > 0 ? std::min(2 * radius + LipHeight, height - LipHeight) : 2 * radius + LipHeight;
    // Added before the face, which has to cover it.
    auto& lip = Node(panel, "Lip", RectDef::BottomBar(lipHeight)).Add<RoundedRect>(RoundedRectDef{.radius = radius});
    auto& face = Node(panel, "Face", RectDef::Stretched({.bottom = LipHeight}))
                     .Add<RoundedRect>(RoundedRectDef{.color = color,
                                                      .radius = radius,
                                                      .bottom = {0.9f, 0.93f, 0.98f},
                                                      .borderWidth = 3,
                                                      .borderColor = White.WithAlpha(0.3f)});
    // Comes last, since it reads the face's colour on construction. It is also what `FaceOf` looks
    // for.
    panel.Add<Lip>(lip, face);
    return panel;
}

// Works just for objects made by `Panel`, push buttons included; the component is used unchecked,
// so a bare button or a plate must not be passed.
RoundedRect& FaceOf(const Object& panel) {
    return panel.Get<Lip>()->Face();
}

Dialog TitledPanel(Object& parent, std::string name, std::string title, const RectDef& rect, Color ribbon) {
    Object& panel = Panel(parent, std::move(name), rect, Snow, 32);
    // A panel 600 wide gets a ribbon of 424. Below 456 the ribbon stops shrinking at 280, to leave
    // room for a title.
    const float width = std::max(UiRect::Of(panel).Width() - 176, 280.0f);
    Object& band = Panel(panel, "Ribbon", RectDef::At(Anchor::Top, {0, 0}, {width, 88}), ribbon);
    // The lower inset is 8 more than the upper one, which makes up for the lip and centres the
    // title on the ribbon's face.
    return {panel, Label(band, "Title", std::move(title), RectDef::Stretched({20, 20, 4, 12}), {.size = 40})};
}

Object& Ribbon(Object& parent, std::string text, Vec2 position) {
    Object& ribbon = Icon(parent, "Ribbon", "Home/Ribbon", RectDef::Centered({580, 130}, position)).GetObject();
    Label(ribbon, "Text", std::move(text), RectDef::Stretched({90, 90, 8, 36}), {.size = 50});
    return ribbon;
}

void Notice(Object& parent, std::string headline, std::string remark, Color color) {
    // Goes first so that the sign covers its top: the strip begins 30 below the middle and the
    // sign ends at 44, an overlap of 14.
    Object& strip = Plate(parent, "Strip", RectDef::Centered({528, 72}, {0, -66}), Navy, Pill).GetObject();
    Label(strip, "Remark", std::move(remark), RectDef::Stretched({24, 24, 10, 4}), {.size = 32, .color = Gold});
    Object& sign = Panel(parent, "Sign", RectDef::Centered({360, 88}), color);
    Label(sign, "Headline", std::move(headline), RectDef::Stretched({20, 20, 2, 10}), {.size = 52});
}

Text& Counter(Object& parent, std::string name, std::string_view icon, const RectDef& rect) {
    Object& pill = Plate(parent, std::move(name), rect, Navy.WithAlpha(0.62f), Pill).GetObject();
    // Everything inside scales with the height. At 50, the icon is 58 across and so juts out of
    // the pill, the number is 29 high, and it starts 54 from the left.
    const float height = UiRect::Of(pill).Height();
    Icon(pill, "Icon", icon, RectDef::At(Anchor::Left, {height * 0.42f, 0}, Vec2(height * 1.16f)));
    return Label(pill, "Count", "0", RectDef::Stretched({.left = height + 4, .right = height * 0.3f}),
                 {.size = height * 0.58f});
}

RoundedRect& Bar(Object& parent, std::string name, const RectDef& rect, Color color) {
    Object& track = Plate(parent, std::move(name), rect, Navy, Pill).GetObject();
    // The inset leaves 4 units of the navy track showing as a rim, even when the fill is full.
    RoundedRect& fill = Plate(track, "Fill", RectDef::Stretched(Insets::All(4)), color.Lighter(0.2f), Pill);
    fill.SetGradient(White, {0.8f, 0.82f, 0.8f});
    return fill;
}

Object& Badge(Object& parent, std::string name, std::string text) {
    // Measured before the text is moved into the label. "!" gives 40 by 40, a full circle; "NEW"
    // gives a pill 68 wide, shifted 17 to the left.
    const Vec2 size(26 + 14 * text.size(), 40);
    Object& badge = Node(parent, std::move(name), RectDef::At(Anchor::TopRight, {-size.x / 4, -8}, size));
    badge.Add<RoundedRect>(RoundedRectDef{.color = Red, .radius = Pill, .borderWidth = 3, .takesPointer = false});
    Label(badge, "Text", std::move(text), RectDef::Stretched({6, 6, 0, 0}), {.size = 22, .isOutlined = false});
    return badge;
}

RoundedRect& Dimmer(Object& parent, std::string name, float alpha) {
    // Unlike `Plate`, leaves `takesPointer` at its default, which is what stops the pointer here.
    return Node(parent, std::move(name)).Add<RoundedRect>(RoundedRectDef{.color = Navy.Darker(0.35f).WithAlpha(alpha)});
}

Object& Backdrop(Object& parent, std::string name, Color top, Color bottom) {
    Object& backdrop = Node(parent, std::move(name));
    backdrop.Add<RoundedRect>(RoundedRectDef{.top = top, .bottom = bottom});
    Node(backdrop, "Flakes")
        .Add<Image>(ImageDef{.sprite = "Decor/Flakes", .color = White.WithAlpha(0.1f), .fit = ImageFit::Tiled});
    return backdrop;
}

void Drifts(Object& parent, float depth, Color tint) {
    // A little higher than the hills' foot, so that no seam shows.
    Plate(parent, "Ground", RectDef::BottomBar(depth + 4), Snow * tint, 0);
    Icon(parent, "Drifts", "Decor/Drifts", RectDef::Docked(Anchor::Bottom, {0, depth}, {640, 240}), tint);
}

Image& Rays(Object& parent, std::string name, const RectDef& rect, Color color) {
    constexpr float SecondsPerTurn = 24;
    Image& rays = Icon(parent, std::move(name), "Decor/Rays", rect, color);
    // One whole turn at an even 15 degrees a second ends where it began, so the loop shows no
    // jolt. Unscaled time keeps it turning while the game is paused.
    Tweens::LocalSpin(rays.GetObject(), {0, 0, -360}, SecondsPerTurn)
        .SetEase(Ease::Linear)
        .SetLoops(LoopForever)
        .SetUnscaled();
    return rays;
}

}  // namespace brisquel::Ui
