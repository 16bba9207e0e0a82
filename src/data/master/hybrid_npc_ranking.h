#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A rival in the ranking. The table runs from few stars to many.
struct HybridNpcRankingDTO {
    static constexpr std::string_view TableName = "hybrid_npc_ranking";

    int Id = 0;
    std::string Name;
    int IconPath = 0;  ///< The number of its picture.
    int CountryId = 0;
    int StarCount = 0;  ///< Above the league's minimum.

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"name", &Name},
            {"icon_path", &IconPath},
            {"country_id", &CountryId},
            {"star_count", &StarCount},
        };
    }
};

using HybridNpcRankingDAO = MasterDAO<HybridNpcRankingDTO>;

}  // namespace brisquel
