#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A one-time product.
struct IapProductDTO {
    static constexpr std::string_view TableName = "iap_product";

    int Id = 0;
    int IapId = 0;
    std::string IapType;
    std::string Type;  ///< A `PurchaseType` name.
    std::string ProductId;
    std::string ProductIdDebug;
    int Amount = 0;
    int PriceDebug = 0;  ///< Whole dollars, shown when no store names a price.

    TableColumns Columns() {
        return {
            {"id", &Id},         {"iap_id", &IapId},           {"iap_type", &IapType},
            {"type", &Type},     {"product_id", &ProductId},   {"product_id_debug", &ProductIdDebug},
            {"amount", &Amount}, {"price_debug", &PriceDebug},
        };
    }
};

using IapProductDAO = MasterDAO<IapProductDTO>;

}  // namespace brisquel
