#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A course of the normal mode.
struct StageDTO {
    static constexpr std::string_view TableName = "stage";

    int Id = 0;
    int BgId = 0;
    std::string NpcIdList;  ///< Lanes, left to right: 0 is the player, others are `npc` ids.
    int GoalGimmickId = 0;  ///< 0: no finale.

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"bg_id", &BgId},
            {"npc_id_list", &NpcIdList},
            {"goal_gimmick_id", &GoalGimmickId},
        };
    }
};

using StageDAO = MasterDAO<StageDTO>;

}  // namespace brisquel
