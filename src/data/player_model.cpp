/*
 * Runs one step over the list from `Tables`, in its order; `all_of` stops at the first table that
 * returns false, so the tables after it are not reached.
 */
#include "data/player_model.h"

#include <algorithm>

namespace brisquel {

PlayerModel::PlayerModel() = default;
PlayerModel::~PlayerModel() = default;

bool PlayerModel::Init() {
    return std::ranges::all_of(Tables(), &PlayerTable::Init);
}

bool PlayerModel::CacheFromDB() {
    return std::ranges::all_of(Tables(), &PlayerTable::Record2Cache);
}

std::vector<PlayerTable*> PlayerModel::Tables() {
    return {&PlayerInfo,    &PlayerAnalytics, &PlayerSkin,
            &PlayerChara,   &PlayerItem,      &PlayerHybridInfo,
            &PlayerMission, &PlayerShopCoin,  &PlayerNonConsumablePurchase};
}

}  // namespace brisquel
