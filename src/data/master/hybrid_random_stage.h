#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A template of the stages that repeat after the last `hybrid_stage`; ids run from 1.
struct HybridRandomStageDTO {
    static constexpr std::string_view TableName = "hybrid_random_stage";

    int Id = 0;
    std::string StageType;
    std::string NpcIdList;
    int LimitTime = 0;
    int IsShowAds = 0;
    int AdInterval = 0;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"stage_type", &StageType},
            {"npc_id_list", &NpcIdList},
            {"limit_time", &LimitTime},
            {"is_show_ads", &IsShowAds},
            {"ad_interval", &AdInterval},
        };
    }
};

using HybridRandomStageDAO = MasterDAO<HybridRandomStageDTO>;

}  // namespace brisquel
