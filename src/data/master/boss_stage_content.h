#pragma once

#include "data/master/hybrid_content_row.h"

namespace brisquel {

/// A field of a Boss course.
struct BossStageContentDTO : HybridContentRow {
    static constexpr std::string_view TableName = "boss_stage_content";
};

using BossStageContentDAO = MasterDAO<BossStageContentDTO>;

}  // namespace brisquel
