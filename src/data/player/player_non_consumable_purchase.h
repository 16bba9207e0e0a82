/*
 * Describes one row of the `player_non_consumable_purchase` table: `Columns` hands out addresses
 * of this object's own fields, so the object has to outlive the list it returns.
 */
#pragma once

#include "data/database/player_dao.h"

namespace brisquel {

/// A one-time product that has been granted.
struct PlayerNonConsumablePurchaseDTO {
    static constexpr std::string_view TableName = "player_non_consumable_purchase";
    static constexpr bool IsSingleRow = false;

    int Id = 0;
    int IapId = 0;
    std::string CreatedDate;

    TableColumns Columns() { return {{"id", &Id}, {"iap_id", &IapId}, {"created_date", &CreatedDate}}; }
};

using PlayerNonConsumablePurchaseDAO = PlayerBaseDAO<PlayerNonConsumablePurchaseDTO>;

}  // namespace brisquel
