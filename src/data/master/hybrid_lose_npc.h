/*
 * Ties a row of easing factors, keyed by the length of a losing streak, to the columns of its
 * table.
 */
#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// Factors that ease the opponents after `Id` losses in a row.
struct HybridLoseNpcDTO {
    static constexpr std::string_view TableName = "hybrid_lose_npc";

    int Id = 0;
    float ResearchMinSnowCountLoseRate = 0;
    float ResearchMaxSnowCountLoseRate = 0;
    float LimitSnowCountLoseRate = 0;
    float MoveSpeedLoseRate = 0;
    float RotateSpeedLoseRate = 0;
    float SnowIncreaseDistanceLoseRate = 0;

    // Pairs each column name with the address of this object's own field, so the list must not be
    // used after the row is gone or moved. A new field also needs its pair here, or it stays at 0.
    TableColumns Columns() {
        return {
            {"id", &Id},
            {"research_min_snow_count_lose_rate", &ResearchMinSnowCountLoseRate},
            {"research_max_snow_count_lose_rate", &ResearchMaxSnowCountLoseRate},
            {"limit_snow_count_lose_rate", &LimitSnowCountLoseRate},
            {"move_speed_lose_rate", &MoveSpeedLoseRate},
            {"rotate_speed_lose_rate", &RotateSpeedLoseRate},
            {"snow_increase_distance_lose_rate", &SnowIncreaseDistanceLoseRate},
        };
    }
};

using HybridLoseNpcDAO = MasterDAO<HybridLoseNpcDTO>;

}  // namespace brisquel
