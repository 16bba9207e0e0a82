#pragma once

#include "services/purchase_service.h"

namespace brisquel {

/// Records one-time products and gives what they hold.
class NonConsumablePurchaseService {
public:
    /// Grants the special offer unless it is on record. Every player gets it, at the first start.
    void ApplySpecialOffer();
    /// Looks at no earlier record.
    void ApplyPurchase(const IapProductDTO& product);
    /// "0" when the catalogue has no product of that type.
    std::string GetPriceString(PurchaseType type) const;
};

}  // namespace brisquel
