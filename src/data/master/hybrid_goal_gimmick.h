#pragma once

#include "data/master/named_row.h"

namespace brisquel {

/// A finale template of the hybrid mode.
struct HybridGoalGimmickDTO : NamedRow {
    static constexpr std::string_view TableName = "hybrid_goal_gimmick";
};

using HybridGoalGimmickDAO = MasterDAO<HybridGoalGimmickDTO>;

}  // namespace brisquel
