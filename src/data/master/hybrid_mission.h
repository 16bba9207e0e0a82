#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A kind of daily mission. Both ends of the count range can be drawn.
struct HybridMissionDTO {
    static constexpr std::string_view TableName = "hybrid_mission";

    int Id = 0;
    std::string MissionType;  ///< A `MissionType` name.
    int MinCount = 0;
    int MaxCount = 0;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"mission_type", &MissionType},
            {"min_count", &MinCount},
            {"max_count", &MaxCount},
        };
    }
};

using HybridMissionDAO = MasterDAO<HybridMissionDTO>;

}  // namespace brisquel
