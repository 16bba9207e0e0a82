#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A daily coin offer; ids run from 1 without a gap.
struct ShopCoinDTO {
    static constexpr std::string_view TableName = "shop_coin";

    int Id = 0;
    int RewardCount = 0;  ///< Videos to watch.
    int Coin = 0;

    TableColumns Columns() { return {{"id", &Id}, {"reward_count", &RewardCount}, {"coin", &Coin}}; }
};

using ShopCoinDAO = MasterDAO<ShopCoinDTO>;

}  // namespace brisquel
