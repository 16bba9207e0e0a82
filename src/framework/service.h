#pragma once

namespace brisquel {

class ABTestService;
class AdService;
class AnalyticsService;
class CharaService;
class ExpService;
class FirebaseService;
class GDPRService;
class GachaService;
class GardenService;
class HomeService;
class HybridInGameService;
class HybridParameterService;
class HybridPlayerService;
class HybridStageService;
class ItemService;
class MissionService;
class NonConsumablePurchaseService;
class ParameterService;
class PlayerService;
class PurchaseService;
class PushService;
class RankingService;
class ReviewService;
class ShieldService;
class ShopCoinService;
class SkinService;
class StageService;
class TenjinService;
class VersionService;
class WordService;

/// The way to every service. Ask at the moment of use and keep nothing, since a reboot replaces them. A getter gives
/// null until start-up has made its service; in every scene after "Loading" they all exist.
namespace Service {
ParameterService* Param();
WordService* Word();
VersionService* Version();
PlayerService* Player();
AnalyticsService* Analytics();
ReviewService* Review();
TenjinService* Tenjin();
GDPRService* GDPR();
PushService* Push();
AdService* Ad();
SkinService* Skin();
StageService* Stage();
ABTestService* ABTest();
FirebaseService* Firebase();
CharaService* Chara();
ItemService* Item();
HybridParameterService* HybridParam();
HybridPlayerService* HybridPlayer();
HybridStageService* HybridStage();
GachaService* Gacha();
GardenService* Garden();
PurchaseService* Purchase();
MissionService* Mission();
ShopCoinService* ShopCoin();
RankingService* Ranking();
ShieldService* Shield();
NonConsumablePurchaseService* NonConsumablePurchase();
HybridInGameService* HybridInGame();
HomeService* Home();
ExpService* Exp();
}  // namespace Service

}  // namespace brisquel
