#pragma once

#include "data/master/hybrid_content_row.h"

namespace brisquel {

/// A field of a TimeAttack course.
struct TimeAttackContentDTO : HybridContentRow {
    static constexpr std::string_view TableName = "time_attack_content";
};

using TimeAttackContentDAO = MasterDAO<TimeAttackContentDTO>;

}  // namespace brisquel
