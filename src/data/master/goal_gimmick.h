#pragma once

#include "data/master/named_row.h"

namespace brisquel {

/// A finale template of the normal mode.
struct GoalGimmickDTO : NamedRow {
    static constexpr std::string_view TableName = "goal_gimmick";
};

using GoalGimmickDAO = MasterDAO<GoalGimmickDTO>;

}  // namespace brisquel
