#pragma once

#include <memory>

#include "framework/service.h"

namespace brisquel {

/// The services, as the game manager owns them. Everyone else goes through `Service`.
struct ServiceSet {
    ServiceSet();
    ~ServiceSet();

    /// Makes those that start-up needs before there are master tables, and writes a first launch's defaults.
    void CreateEarly();
    /// Makes those that read the master tables, and renews those of the early ones that hold no SDK's state.
    void CreateRest();

    std::unique_ptr<ParameterService> param;
    std::unique_ptr<WordService> word;
    std::unique_ptr<VersionService> version;
    std::unique_ptr<PlayerService> player;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<ReviewService> review;
    std::unique_ptr<AdService> ad;
    std::unique_ptr<PushService> push;
    std::unique_ptr<GDPRService> gdpr;
    std::unique_ptr<TenjinService> tenjin;
    std::unique_ptr<SkinService> skin;
    std::unique_ptr<StageService> stage;
    std::unique_ptr<ABTestService> abTest;
    std::unique_ptr<FirebaseService> firebase;
    std::unique_ptr<CharaService> chara;
    std::unique_ptr<ItemService> item;
    std::unique_ptr<HybridParameterService> hybridParam;
    std::unique_ptr<HybridPlayerService> hybridPlayer;
    std::unique_ptr<HybridStageService> hybridStage;
    std::unique_ptr<GachaService> gacha;
    std::unique_ptr<GardenService> garden;
    std::unique_ptr<PurchaseService> purchase;
    std::unique_ptr<MissionService> mission;
    std::unique_ptr<ShopCoinService> shopCoin;
    std::unique_ptr<RankingService> ranking;
    std::unique_ptr<ShieldService> shield;
    std::unique_ptr<NonConsumablePurchaseService> nonConsumablePurchase;
    std::unique_ptr<HybridInGameService> hybridInGame;
    std::unique_ptr<HomeService> home;
    std::unique_ptr<ExpService> exp;
};

}  // namespace brisquel
