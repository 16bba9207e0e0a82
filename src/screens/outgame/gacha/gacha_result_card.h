#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace brisquel {

class Graphic;
class Image;
class Text;
struct CharacterDTO;
struct ItemDTO;

/// The cards of one kind that a pack held. The player's own count already includes them.
class GachaResultCard : public Component {
public:
    static constexpr char TemplatePath[] = "Hybrid/UI/Prefabs/GachaResultCard";

    void CharaInit(const CharacterDTO& chara, int plusCount);
    void ItemInit(const ItemDTO& item, int plusCount);
    void CountUpAnimation();

private:
    friend struct GachaBlueprint;

    template <class Cards>
    void Init(const Cards& cards, const typename Cards::Master& row, const std::string& art, int plusCount);

    Ref<Graphic> _frame;
    Color _itemColor;
    Ref<Image> _thumbnail;
    Ref<Text> _nameText;
    Ref<Text> _plusCountText;
    Ref<Graphic> _cardProgress;
    Ref<Text> _cardCountText;

    int _plusCount = 0;
    int _prevCount = 0;
};

}  // namespace brisquel
