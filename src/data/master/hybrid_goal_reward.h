#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A prize on the goal gauge.
struct HybridGoalRewardDTO {
    static constexpr std::string_view TableName = "hybrid_goal_reward";

    int Id = 0;
    std::string RewardType;  ///< A `GoalRewardType` name.

    TableColumns Columns() { return {{"id", &Id}, {"reward_type", &RewardType}}; }
};

using HybridGoalRewardDAO = MasterDAO<HybridGoalRewardDTO>;

}  // namespace brisquel
