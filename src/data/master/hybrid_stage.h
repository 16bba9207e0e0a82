#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// The race at the hybrid stage number `Id`.
struct HybridStageDTO {
    static constexpr std::string_view TableName = "hybrid_stage";

    int Id = 0;
    std::string StageType;  ///< A `HybridStageType` name.
    std::string NpcIdList;  ///< Lanes: 0 is the player, others are `hybrid_npc` ids.
    int ContentId = 0;
    int BgId = 0;
    int LimitTime = 0;  ///< Seconds.
    int IsShowAds = 0;
    std::string GoalRewardList;  ///< `hybrid_goal_reward` ids; 0 is an empty slot.
    int AdInterval = 0;
    int IsEnableNpcGoal = 0;
    int IsApplyPack = 0;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"stage_type", &StageType},
            {"npc_id_list", &NpcIdList},
            {"content_id", &ContentId},
            {"bg_id", &BgId},
            {"limit_time", &LimitTime},
            {"is_show_ads", &IsShowAds},
            {"goal_reward_list", &GoalRewardList},
            {"ad_interval", &AdInterval},
            {"is_enable_npc_goal", &IsEnableNpcGoal},
            {"is_apply_pack", &IsApplyPack},
        };
    }
};

using HybridStageDAO = MasterDAO<HybridStageDTO>;

}  // namespace brisquel
