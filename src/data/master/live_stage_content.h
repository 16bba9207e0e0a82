#pragma once

#include "data/master/hybrid_content_row.h"

namespace brisquel {

/// A field of a Live course.
struct LiveStageContentDTO : HybridContentRow {
    static constexpr std::string_view TableName = "live_stage_content";
};

using LiveStageContentDAO = MasterDAO<LiveStageContentDTO>;

}  // namespace brisquel
