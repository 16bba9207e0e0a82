#pragma once

#include <string>
#include <string_view>

#include "content/kit/palette.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"

/// The pieces that every screen is built from; see also ui_controls.h. Each function adds a named last child to
/// `parent`, and returns what a presenter or a further call is most likely to want of it.
namespace brisquel::Ui {

inline constexpr float Margin = 24;
inline constexpr float Radius = 24;
/// A radius that rounds a shape off completely.
inline constexpr float Pill = 1000;
/// The least height of anything that is tapped.
inline constexpr float TouchSize = 88;
/// The strip along the bottom that the banner ad covers.
inline constexpr float BannerHeight = 100;
/// The ad that takes the banner's place, at the bottom centre, while a race's clear panel is up.
inline const Vec2 RectangleAdSize{300, 250};

/// The sort orders of the canvases, from the bottom up.
namespace Order {
inline constexpr int Stick = -10;
inline constexpr int Screen = 0;
inline constexpr int Overlay = 10;
inline constexpr int Popup = 20;
inline constexpr int Cover = 30;
inline constexpr int Effects = 40;
inline constexpr int Banner = 50;
inline constexpr int DebugMenu = 60;
inline constexpr int Video = 70;
}  // namespace Order

Object& NewCanvas(Object& parent, std::string name, int order = Order::Screen);
/// An empty rectangle.
Object& Node(Object& parent, std::string name, const RectDef& rect = RectDef::Stretched());
UiGroup& Group(Object& parent, std::string name, const RectDef& rect = RectDef::Stretched());
Object& Row(Object& parent, std::string name, const RectDef& rect, float spacing);
Object& Column(Object& parent, std::string name, const RectDef& rect, float spacing);

struct LabelDef {
    float size = 32;
    Color color;
    Vec2 align = Anchor::Center;
    bool wraps = false;
    /// Off for dark running text on a light panel.
    bool isOutlined = true;
    /// Off for what a player has typed.
    bool hasTags = true;
    TextFit fit = TextFit::None;
};

TextStyle StyleOf(const LabelDef& def);
/// Heavy letters with a navy outline, which shrink to fit their rectangle.
Text& Label(Object& parent, std::string name, std::string text, const RectDef& rect, const LabelDef& def = {});
/// Navy running text that wraps.
Text& Paragraph(Object& parent, std::string name, std::string text, const RectDef& rect, float size = 26);
/// `sprite` is a resource path; the kit's own are "Icon/..." and "Decor/...".
Image& Icon(Object& parent, std::string name, std::string_view sprite, const RectDef& rect, Color tint = {});

/// A flat shape that lets the pointer through.
RoundedRect& Plate(Object& parent, std::string name, const RectDef& rect, Color color, float radius = Radius);
/// A raised panel with a darker lower lip.
Object& Panel(Object& parent, std::string name, const RectDef& rect, Color color = Palette::Snow,
              float radius = Radius);
/// The top of a panel or button. Its colour may be changed, and the lip follows. On a button it is what sinks, so
/// whatever else the button shows goes under its object.
RoundedRect& FaceOf(const Object& panel);
/// A panel with its title on a ribbon across the top edge; content starts 64 below that edge.
struct Dialog {
    Object& panel;
    Text& title;
};
Dialog TitledPanel(Object& parent, std::string name, std::string title, const RectDef& rect,
                   Color ribbon = Palette::Blue);

/// The headline of a celebration, at `position` from the middle of `parent`.
Object& Ribbon(Object& parent, std::string text, Vec2 position);
/// A headline on a sign in the middle of `parent`, over a remark on a dark strip: it reads against any world.
void Notice(Object& parent, std::string headline, std::string remark, Color color);

/// A dark pill with an icon at its left end; returns the number's text.
Text& Counter(Object& parent, std::string name, std::string_view icon, const RectDef& rect);
/// Returns the fill, whose fill amount shows the progress. Its object's parent is the whole bar.
RoundedRect& Bar(Object& parent, std::string name, const RectDef& rect, Color color = Palette::Green);
/// A red dot with a word or a mark, on the upper right corner of `parent`.
Object& Badge(Object& parent, std::string name, std::string text = "!");

/// Darkens all of `parent`, and keeps the pointer from what lies beneath.
RoundedRect& Dimmer(Object& parent, std::string name, float alpha = 0.72f);
/// A gradient with snowflakes over all of `parent`, for screens without a world behind them.
Object& Backdrop(Object& parent, std::string name, Color top = Palette::Blue, Color bottom = Palette::Ice);
/// Snowy hills with pines across the foot of `parent`, raised on `depth` units of plain snow.
void Drifts(Object& parent, float depth = 0, Color tint = {});
/// Slowly turning rays of light, to go behind a reward.
Image& Rays(Object& parent, std::string name, const RectDef& rect, Color color = Palette::White.WithAlpha(0.55f));

}  // namespace brisquel::Ui
