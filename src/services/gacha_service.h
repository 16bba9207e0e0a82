#pragma once

#include "data/master/character.h"
#include "data/master/item.h"

namespace brisquel {

/// The cards of one character or item in a box.
template <class Master>
struct CardStack {
    const Master* card = nullptr;
    int count = 0;
};

/// Draws the card box: a few cards each for some of the characters and items that the player owns.
class GachaService {
public:
    static constexpr int MaxTypeCount = 9;
    static constexpr int MinCardCount = 2;
    /// Itself never drawn.
    static constexpr int MaxCardCount = 10;

    /// Draws a box and adds its cards to the player's.
    void PlayGacha();
    /// Draws how many kinds of card a box holds, by the weights of the table `gacha`.
    int GetTotalTypeCount(int totalPossessCount) const;

    /// What the last box held, in the order drawn.
    const std::vector<CardStack<CharacterDTO>>& LotteryCharaCountList() const { return _charaStacks; }
    const std::vector<CardStack<ItemDTO>>& LotteryItemCountList() const { return _itemStacks; }

private:
    std::vector<CardStack<CharacterDTO>> _charaStacks;
    std::vector<CardStack<ItemDTO>> _itemStacks;
};

}  // namespace brisquel
