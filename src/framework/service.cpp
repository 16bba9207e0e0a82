/*
 * Hands out raw, non-owning pointers to the services that the game manager holds. Each getter
 * names one slot of `ServiceSet`, and `Find` follows it: first to the manager, then to its set,
 * then to the pointer in that slot. Nothing is made or cached here, so a call sees whatever the
 * slot holds at that moment, and a later call may give another object. The manager stays the
 * owner, so a caller must not delete the result.
 */
#include "framework/service.h"

#include "framework/kd_game_manager.h"

namespace brisquel::Service {
namespace {

// The pointer to member lets one template serve all the slots, with `T` deduced from it:
// `&ServiceSet::ad` gives an `AdService*`. A missing manager and an empty slot both come out as
// null, so a caller can't tell the two apart.
template <class T>
T* Find(std::unique_ptr<T> ServiceSet::*slot) {
    const KDGameManager* manager = GM::I();
    return manager ? (manager->Services().*slot).get() : nullptr;
}

}  // namespace

// clang-format off
ParameterService* Param() { return Find(&ServiceSet::param); }
WordService* Word() { return Find(&ServiceSet::word); }
VersionService* Version() { return Find(&ServiceSet::version); }
PlayerService* Player() { return Find(&ServiceSet::player); }
AnalyticsService* Analytics() { return Find(&ServiceSet::analytics); }
ReviewService* Review() { return Find(&ServiceSet::review); }
AdService* Ad() { return Find(&ServiceSet::ad); }
PushService* Push() { return Find(&ServiceSet::push); }
GDPRService* GDPR() { return Find(&ServiceSet::gdpr); }
TenjinService* Tenjin() { return Find(&ServiceSet::tenjin); }
SkinService* Skin() { return Find(&ServiceSet::skin); }
StageService* Stage() { return Find(&ServiceSet::stage); }
ABTestService* ABTest() { return Find(&ServiceSet::abTest); }
FirebaseService* Firebase() { return Find(&ServiceSet::firebase); }
CharaService* Chara() { return Find(&ServiceSet::chara); }
ItemService* Item() { return Find(&ServiceSet::item); }
HybridParameterService* HybridParam() { return Find(&ServiceSet::hybridParam); }
HybridPlayerService* HybridPlayer() { return Find(&ServiceSet::hybridPlayer); }
HybridStageService* HybridStage() { return Find(&ServiceSet::hybridStage); }
GachaService* Gacha() { return Find(&ServiceSet::gacha); }
GardenService* Garden() { return Find(&ServiceSet::garden); }
PurchaseService* Purchase() { return Find(&ServiceSet::purchase); }
MissionService* Mission() { return Find(&ServiceSet::mission); }
ShopCoinService* ShopCoin() { return Find(&ServiceSet::shopCoin); }
RankingService* Ranking() { return Find(&ServiceSet::ranking); }
ShieldService* Shield() { return Find(&ServiceSet::shield); }
NonConsumablePurchaseService* NonConsumablePurchase() { return Find(&ServiceSet::nonConsumablePurchase); }
HybridInGameService* HybridInGame() { return Find(&ServiceSet::hybridInGame); }
HomeService* Home() { return Find(&ServiceSet::home); }
ExpService* Exp() { return Find(&ServiceSet::exp); }
// clang-format on

}  // namespace brisquel::Service
