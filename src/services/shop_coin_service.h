#pragma once

#include "data/player/player_shop_coin.h"

namespace brisquel {

/// The shop's daily offers of coins for videos. The shop renews them when it finds that the date has changed.
class ShopCoinService {
public:
    bool IsNecessaryCreateShopCoin() const;
    /// Removes the offers, the stored ones too.
    void ResetPlayerShopCoin();
    /// Copies the table's offers from id 1 up to the first gap.
    void CreatePlayerShopCoin();

    /// Counts one video for the offer. Gives its coins, for the caller to pay, once it has had enough; else 0.
    int GetCoinByAddWatchCount(int id);

    const std::deque<PlayerShopCoinDTO>& GetPlayerShopCoins() const;
    int GetPlayerShopCoinListCount() const;
    /// Null when there is no such offer.
    const PlayerShopCoinDTO* GetPlayerShopCoinDto(int id) const;
};

}  // namespace brisquel
