#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// An opponent of the normal mode. Hybrid opponents get such a record in memory.
struct NpcDTO {
    static constexpr std::string_view TableName = "npc";

    int Id = 0;
    int ResearchMinSnowCount = 0;  ///< It makes for its gimmick with a snow count drawn from here...
    int ResearchMaxSnowCount = 0;  ///< ...to just below here.
    int LimitSnowCount = 0;
    float MoveSpeed = 0;
    float RotateSpeed = 0;
    float SnowIncreaseDistance = 0;
    float SnowReductionDistance = 0;
    float ChangeDirectionSpeed = 0;
    float ChaseProbability = 0;    ///< The chance that a call pulls it forward.
    int NextGimmickMoveLimit = 0;  ///< It dawdles when this many fields ahead of the player.

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"research_min_snow_count", &ResearchMinSnowCount},
            {"research_max_snow_count", &ResearchMaxSnowCount},
            {"limit_snow_count", &LimitSnowCount},
            {"move_speed", &MoveSpeed},
            {"rotate_speed", &RotateSpeed},
            {"snow_increase_distance", &SnowIncreaseDistance},
            {"snow_reduction_distance", &SnowReductionDistance},
            {"change_direction_speed", &ChangeDirectionSpeed},
            {"chase_probability", &ChaseProbability},
            {"next_gimmick_move_limit", &NextGimmickMoveLimit},
        };
    }
};

using NpcDAO = MasterDAO<NpcDTO>;

}  // namespace brisquel
