#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A body for the player's racer in the normal mode.
struct SkinDTO {
    static constexpr std::string_view TableName = "skin";

    int Id = 0;
    std::string Name;      ///< Of its template and its thumbnail.
    int SkinType = 0;      ///< A `SkinType` number.
    int SortOrder = 0;     ///< Its place in the wardrobe.
    int ReleaseOrder = 0;  ///< Its place among the offers.
    int Coin = 0;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"name", &Name},
            {"skin_type", &SkinType},
            {"sort_order", &SortOrder},
            {"release_order", &ReleaseOrder},
            {"coin", &Coin},
        };
    }
};

using SkinDAO = MasterDAO<SkinDTO>;

}  // namespace brisquel
