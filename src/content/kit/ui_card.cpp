/*
 * Composes cards out of the kit's panels, plates, icons and labels, scaling them from the size of
 * the rectangle given. `LevelCard` builds a card with `CardFace`, then hangs a `LevelBadge` on its
 * frame after the face, so the disc lies on top. Pictures and texts come back as references for
 * the caller to fill.
 */
#include "content/kit/ui_card.h"

#include <algorithm>

namespace brisquel {

using namespace Palette;

Ui::Card Ui::CardFace(Object& parent, std::string name, const RectDef& rect, Color color) {
    // Taken from the definition, as there is no frame to measure yet; the sizes below come from
    // the frame itself. A width of 200 gives a radius of 24, a rim of 9 and text of 27.
    const float radius = std::clamp(rect.sizeDelta.x * 0.12f, 16.0f, 36.0f);
    Object& frame = Panel(parent, std::move(name), rect, color, radius);
    const float width = UiRect::Of(frame).Width();
    const float rim = 3 + width * 0.03f;
    const float textSize = std::max(width * 0.135f, 22.0f);
    const float nameHeight = textSize * 1.65f;

    Object& face = FaceOf(frame).GetObject();
    RoundedRect& window =
        Plate(face, "Window", RectDef::Stretched({rim, rim, rim, nameHeight}), White, radius - rim / 2);
    window.SetGradient(White.WithAlpha(0.78f), White.WithAlpha(0.35f));
    Icon(window.GetObject(), "Light", "Decor/Rays", RectDef::Stretched(), White.WithAlpha(0.8f));
    return {frame, Icon(window.GetObject(), "Art", "", RectDef::Stretched(Insets::All(rim / 2))),
            Label(face, "Name", "", RectDef::BottomBar(nameHeight, {6, 6, 0, 1}), {.size = textSize})};
}

Text& Ui::LevelBadge(Object& frame) {
    Object& badge = Node(frame, "Level", RectDef::At(Anchor::TopLeft, {12, -12}, Vec2(44)));
    badge.Add<RoundedRect>(RoundedRectDef{.color = Blue, .radius = Pill, .borderWidth = 3, .takesPointer = false});
    return Label(badge, "Number", "1", RectDef::Stretched(Insets::All(3)), {.size = 24});
}

CardDisplay Ui::LevelCard(Object& parent, std::string name, const RectDef& rect, Color color) {
    const Card card = CardFace(parent, std::move(name), rect, color);
    return {card.frame, card.art, card.name, LevelBadge(card.frame)};
}

Ui::CardCount Ui::CardCountBar(Object& parent, std::string name, const RectDef& rect) {
    RoundedRect& fill = Bar(parent, std::move(name), rect);
    // `Bar` returns the fill, so this steps up to the track: icon and count belong to the whole
    // bar, not to its filled part.
    Object& bar = *fill.GetObject().Parent();
    const float height = UiRect::Of(bar).Height();
    Icon(bar, "Icon", "Icon/Cards", RectDef::At(Anchor::Left, {height * 0.3f, 1}, Vec2(height * 1.25f)));
    return {fill, Label(bar, "Count", "", RectDef::Stretched({.left = height, .right = height / 2}), {.size = 22})};
}

}  // namespace brisquel
