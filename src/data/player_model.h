#pragma once

#include "data/player/player_analytics.h"
#include "data/player/player_chara.h"
#include "data/player/player_hybrid_info.h"
#include "data/player/player_info.h"
#include "data/player/player_item.h"
#include "data/player/player_mission.h"
#include "data/player/player_non_consumable_purchase.h"
#include "data/player/player_shop_coin.h"
#include "data/player/player_skin.h"

namespace brisquel {

/// The tables that hold the player's progress.
class PlayerModel {
public:
    PlayerModel();
    ~PlayerModel();

    /// Creates or extends every table. False as soon as one fails.
    bool Init();
    /// Reads every table into memory. False as soon as one fails.
    bool CacheFromDB();

    PlayerInfoDAO PlayerInfo;
    PlayerAnalyticsDAO PlayerAnalytics;
    PlayerSkinDAO PlayerSkin;
    PlayerCharaDAO PlayerChara;
    PlayerItemDAO PlayerItem;
    PlayerHybridInfoDAO PlayerHybridInfo;
    PlayerMissionDAO PlayerMission;
    PlayerShopCoinDAO PlayerShopCoin;
    PlayerNonConsumablePurchaseDAO PlayerNonConsumablePurchase;

private:
    std::vector<PlayerTable*> Tables();
};

}  // namespace brisquel
