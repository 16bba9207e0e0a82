#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// One level of an item: its price, and what it gives.
struct UpgradeItemDTO {
    static constexpr std::string_view TableName = "upgrade_item";

    int Id = 0;
    int Level = 0;
    int ItemId = 0;
    int Cost = 0;
    int Card = 0;
    int Power = 0;  ///< The snow limit.
    float DisplayPower = 0;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"level", &Level},
            {"item_id", &ItemId},
            {"cost", &Cost},
            {"card", &Card},
            {"power", &Power},
            {"display_power", &DisplayPower},
        };
    }
};

using UpgradeItemDAO = MasterDAO<UpgradeItemDTO>;

}  // namespace brisquel
