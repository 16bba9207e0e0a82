/*
 * Fills the slots of the service set in two stages, `CreateEarly` first and `CreateRest` second.
 * Both go through `Renew`, which puts a new object in a slot and destroys the one before.
 * `player`, `analytics` and `hybridPlayer` are made in both stages, so a pointer to one of them
 * taken between the two calls dangles after the second.
 */
#include "framework/service_set.h"

#include "platform/ab_test_service.h"
#include "platform/ad_service.h"
#include "platform/analytics_service.h"
#include "platform/firebase_service.h"
#include "platform/gdpr_service.h"
#include "platform/push_service.h"
#include "platform/review_service.h"
#include "platform/tenjin_service.h"
#include "platform/version_service.h"
#include "services/chara_service.h"
#include "services/exp_service.h"
#include "services/gacha_service.h"
#include "services/garden_service.h"
#include "services/home_service.h"
#include "services/hybrid_in_game_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/item_service.h"
#include "services/mission_service.h"
#include "services/non_consumable_purchase_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/purchase_service.h"
#include "services/ranking_service.h"
#include "services/shield_service.h"
#include "services/shop_coin_service.h"
#include "services/skin_service.h"
#include "services/stage_service.h"
#include "services/word_service.h"

namespace brisquel {
namespace {

// The new service is built while the slot still holds the old one, which dies at the assignment.
template <class T>
T& Renew(std::unique_ptr<T>& slot) {
    slot = std::make_unique<T>();
    return *slot;
}

}  // namespace

// Defaulted here, where the includes make the service types complete: `unique_ptr` can't destroy a
// type that is only declared, as they are in service.h.
ServiceSet::ServiceSet() = default;
ServiceSet::~ServiceSet() = default;

void ServiceSet::CreateEarly() {
    Renew(version);
    Renew(analytics);
    Renew(gdpr);
    Renew(player).Init();
    Renew(hybridPlayer).Init();
    Renew(firebase);
    Renew(ad);
    Renew(tenjin);
}

// `version`, `gdpr`, `firebase`, `ad` and `tenjin` keep their early instances. `ABTestService`
// reads its table while it is being constructed, so it can't be made before this stage.
void ServiceSet::CreateRest() {
    Renew(player);
    Renew(param);
    Renew(word);
    Renew(analytics);
    Renew(review);
    Renew(push);
    Renew(skin);
    Renew(stage);
    Renew(abTest);
    Renew(chara);
    Renew(item);
    Renew(hybridParam);
    Renew(hybridPlayer);
    Renew(hybridStage);
    Renew(gacha);
    Renew(garden);
    Renew(purchase);
    Renew(mission);
    Renew(shopCoin);
    Renew(ranking);
    Renew(shield);
    Renew(nonConsumablePurchase);
    Renew(hybridInGame);
    Renew(home);
    Renew(exp);
}

}  // namespace brisquel
