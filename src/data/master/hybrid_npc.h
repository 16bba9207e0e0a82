/*
 * Pairs each column of `hybrid_npc` with a field of a record, so that the shared `MasterDAO` code
 * can work on the table without knowing its fields.
 */
#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A hybrid opponent. Each rate is a factor on the player's own value.
struct HybridNpcDTO {
    static constexpr std::string_view TableName = "hybrid_npc";

    int Id = 0;
    int CharaId = 0;
    int ItemId = 0;
    // A rate of 0.5 on a player's value of 200 gives 100. The neutral rate is 1, not the initial
    // 0, which would bring the value down to nothing.
    float ResearchMinSnowCountRate = 0;
    float ResearchMaxSnowCountRate = 0;
    float LimitSnowCountRate = 0;
    float MoveSpeedRate = 0;
    float RotateSpeedRate = 0;
    float SnowIncreaseDistanceRate = 0;
    // From here on the fields have the same names as in `NpcDTO`, without `Rate`: the factor rule
    // covers only the six fields above.
    float SnowReductionDistance = 0;
    float ChangeDirectionSpeed = 0;
    float ChaseProbability = 0;
    int NextGimmickMoveLimit = 0;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"chara_id", &CharaId},
            {"item_id", &ItemId},
            {"research_min_snow_count_rate", &ResearchMinSnowCountRate},
            {"research_max_snow_count_rate", &ResearchMaxSnowCountRate},
            {"limit_snow_count_rate", &LimitSnowCountRate},
            {"move_speed_rate", &MoveSpeedRate},
            {"rotate_speed_rate", &RotateSpeedRate},
            {"snow_increase_distance_rate", &SnowIncreaseDistanceRate},
            {"snow_reduction_distance", &SnowReductionDistance},
            {"change_direction_speed", &ChangeDirectionSpeed},
            {"chase_probability", &ChaseProbability},
            {"next_gimmick_move_limit", &NextGimmickMoveLimit},
        };
    }
};

using HybridNpcDAO = MasterDAO<HybridNpcDTO>;

}  // namespace brisquel
