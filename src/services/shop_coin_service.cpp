/*
 * Keeps the player's offers for the day and counts the videos watched for each. When
 * `IsNecessaryCreateShopCoin` says so, the old offers are removed before new ones are created,
 * since creating only adds.
 */
#include "services/shop_coin_service.h"

#include "data/db_model.h"
#include "framework/kd_time_util.h"
#include "framework/linq_ext.h"

namespace brisquel {
namespace {

PlayerShopCoinDAO& Offers() {
    return GD::M().Player.PlayerShopCoin;
}

PlayerShopCoinDTO* FindOffer(int id) {
    return LinqExt::FirstOrNull(Offers().Values(), &PlayerShopCoinDTO::Id, id);
}

}  // namespace

bool ShopCoinService::IsNecessaryCreateShopCoin() const {
    const PlayerShopCoinDTO* first = FindOffer(1);
    // The first offer's date stands for them all, because they are created together.
    return !first || !KDTimeUtil::IsToday(first->CreateAt);
}

void ShopCoinService::ResetPlayerShopCoin() {
    Offers().DeleteAll();
}

void ShopCoinService::CreatePlayerShopCoin() {
    // The first missing id ends the loop: with ids 1, 2 and 4, the offers 1 and 2 are made.
    for (int id = 1; const ShopCoinDTO* offer = GD::M().Game.ShopCoin.FindById(id); ++id) {
        Offers().Add(
            {.Id = id, .NeedRewardCount = offer->RewardCount, .Coin = offer->Coin, .CreateAt = KDTimeUtil::GetNow()});
    }
    Offers().SaveAll();
}

int ShopCoinService::GetCoinByAddWatchCount(int id) {
    PlayerShopCoinDTO* offer = FindOffer(id);
    if (!offer) return 0;
    // If three videos are needed, the first two give 0 and the third gives the coins.
    offer->IsComplete = ++offer->WatchRewardCount >= offer->NeedRewardCount;
    Offers().SaveAll();
    return offer->IsComplete ? offer->Coin : 0;
}

const std::deque<PlayerShopCoinDTO>& ShopCoinService::GetPlayerShopCoins() const {
    return Offers().Values();
}

int ShopCoinService::GetPlayerShopCoinListCount() const {
    return Offers().Count();
}

const PlayerShopCoinDTO* ShopCoinService::GetPlayerShopCoinDto(int id) const {
    return FindOffer(id);
}

}  // namespace brisquel
