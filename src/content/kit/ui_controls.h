#pragma once

#include "content/kit/ui_kit.h"
#include "engine/ui/highlight_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/virtual_stick.h"

/// The pieces of the kit that take input. Every button gives way under the finger and clicks audibly.
/// A button is named for the member that holds it: `_startBtn` is "StartBtn".
namespace brisquel::Ui {

struct ButtonDef {
    std::string text;
    /// Stands before the text, or alone in the middle.
    std::string_view icon;
    /// Green goes on, amber means a video, blue is neutral and red closes.
    Color color = Palette::Green;
    float textSize = 38;
    float radius = Radius;
};

Button& PushButton(Object& parent, std::string name, const RectDef& rect, const ButtonDef& def);
/// Amber, with the play icon.
Button& VideoButton(Object& parent, std::string name, const RectDef& rect, std::string text, float textSize = 38);
/// A red cross, on the upper right corner of a panel.
Button& CloseButton(Object& panel, std::string name = "CloseBtn");
/// The text of a push button that has one.
Text& CaptionOf(const Button& button);
/// A button without a look of its own: add that under its object's child "Face", which shrinks when pressed.
Button& BareButton(Object& parent, std::string name, const RectDef& rect);
/// Blue underlined text.
Button& Link(Object& parent, std::string name, const RectDef& rect, std::string text);

/// A sliding switch.
Toggle& Switch(Object& parent, std::string name, const RectDef& rect);
TextField& Field(Object& parent, std::string name, const RectDef& rect, std::string placeholder, TextFieldDef def = {});
/// Whatever is added under the view's `Content` is laid out by `layout`, and scrolls.
ScrollView& ScrollList(Object& parent, std::string name, const RectDef& rect, LayoutDef layout);
/// Takes drags anywhere on `parent`.
VirtualStick& Stick(Object& parent, std::string name = "Stick");
/// The tutorial's spotlight, with a tapping hand.
HighlightMask& Spotlight(Object& parent, std::string name);

}  // namespace brisquel::Ui
