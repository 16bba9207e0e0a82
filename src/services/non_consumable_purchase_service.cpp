/*
 * Turns a one-time product into a stored record and the goods that go with it. `ApplySpecialOffer`
 * first looks for the product in the catalogue and among the records, then hands it to
 * `ApplyPurchase`, which writes the record, reports to analytics and has the character service
 * grant the offer.
 */
#include "services/non_consumable_purchase_service.h"

#include "data/db_model.h"
#include "framework/kd_time_util.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "platform/analytics_service.h"
#include "services/chara_service.h"
#include "services/home_service.h"
#include "services/hybrid_player_service.h"

namespace brisquel {
namespace {

PlayerNonConsumablePurchaseDAO& Records() {
    return GD::M().Player.PlayerNonConsumablePurchase;
}

}  // namespace

void NonConsumablePurchaseService::ApplySpecialOffer() {
    const IapProductDTO* product = Service::Purchase()->FetchIapProductByType(PurchaseType::SpecialOffer);
    if (!product) return;
    // Matches by product id, not by type, so another product listed as the special offer would be
    // granted as well.
    if (LinqExt::FirstOrNull(Records().Values(), &PlayerNonConsumablePurchaseDTO::IapId, product->IapId)) return;
    ApplyPurchase(*product);
}

void NonConsumablePurchaseService::ApplyPurchase(const IapProductDTO& product) {
    // A record without its goods would never be made good.
    const SaveBatch batch;
    const std::string now = KDTimeUtil::GetTimeStr(KDTimeUtil::GetNow());
    Records().Add({.Id = Records().CreateIndex(), .IapId = product.IapId, .CreatedDate = now});
    Records().SaveAll();

    const PurchaseType type = Service::Purchase()->FetchTypeByIapProduct(product);
    Service::Analytics()->SendPurchaseTypeEvent(type);
    Service::Analytics()->SendPurchaseStage(Service::HybridPlayer()->CurrentStageNum());
    // Other types end here, with a record and two events.
    if (type != PurchaseType::SpecialOffer) return;

    Service::Chara()->PurchaseSpecialOffer();
    // Read from the home service at this moment, so the origin must be set there before the
    // purchase is applied.
    Service::Analytics()->SendSpecialOfferFromType(Service::Home()->OpenSpecialOfferFromType);
}

std::string NonConsumablePurchaseService::GetPriceString(PurchaseType type) const {
    const IapProductDTO* product = Service::Purchase()->FetchIapProductByType(type);
    return product ? Service::Purchase()->GetPriceString(*product) : "0";
}

}  // namespace brisquel
