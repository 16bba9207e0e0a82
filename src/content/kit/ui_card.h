#pragma once

#include "content/kit/ui_kit.h"
#include "screens/outgame/common/card_display.h"

namespace brisquel {

/// The collectable card on which a character or an item is shown.
namespace Ui {

inline constexpr Color CharaCardColor = Palette::Orange;
inline constexpr Color ItemCardColor = Palette::Purple;
/// The height that suits a card, for each unit of its width.
inline constexpr float CardAspect = 1.28f;

struct Card {
    /// A panel: `FaceOf(frame).SetColor` recolours the whole card.
    Object& frame;
    Image& art;
    Text& name;
};

/// A picture in a lit window, over a name. Everything is sized by the card's width, which suits from 110 to 360.
Card CardFace(Object& parent, std::string name, const RectDef& rect, Color color = CharaCardColor);
/// A disc on the upper left corner of `frame`; returns its number.
Text& LevelBadge(Object& frame);
/// A card with that disc.
CardDisplay LevelCard(Object& parent, std::string name, const RectDef& rect, Color color);

struct CardCount {
    RoundedRect& fill;
    Text& text;
};

/// The bar that counts the cards collected towards the next level.
CardCount CardCountBar(Object& parent, std::string name, const RectDef& rect);

}  // namespace Ui

}  // namespace brisquel
