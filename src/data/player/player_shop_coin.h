#pragma once

#include "data/database/player_dao.h"

namespace brisquel {

/// One of the day's coin offers; `Id` is that of its `shop_coin` row.
struct PlayerShopCoinDTO {
    static constexpr std::string_view TableName = "player_shop_coin";
    static constexpr bool IsSingleRow = false;

    int Id = 0;
    bool IsComplete = false;
    int WatchRewardCount = 0;
    int NeedRewardCount = 0;
    int Coin = 0;
    std::int64_t CreateAt = 0;  ///< Game-clock seconds.

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"is_complete", &IsComplete},
            {"watch_reward_count", &WatchRewardCount},
            {"need_reward_count", &NeedRewardCount},
            {"coin", &Coin},
            {"create_at", &CreateAt},
        };
    }
};

using PlayerShopCoinDAO = PlayerBaseDAO<PlayerShopCoinDTO>;

}  // namespace brisquel
