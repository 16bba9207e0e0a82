#pragma once

#include "engine/core/ref.h"

namespace brisquel {

class Image;
class Object;
class Text;
struct CharacterDTO;
struct ItemDTO;

/// The parts of a card that shows a character or an item with its level. A null row leaves it as it is.
struct CardDisplay {
    Ref<Object> root;
    Ref<Image> thumbnail;
    Ref<Text> nameText;
    Ref<Text> levelText;

    void Show(const CharacterDTO* chara, int level) const;
    void Show(const ItemDTO* item, int level) const;
    void ShowChosenChara() const;
    void ShowChosenItem() const;
};

}  // namespace brisquel
