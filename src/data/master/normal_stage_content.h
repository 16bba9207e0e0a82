#pragma once

#include "data/master/hybrid_content_row.h"

namespace brisquel {

/// A field of a Normal hybrid course.
struct NormalStageContentDTO : HybridContentRow {
    static constexpr std::string_view TableName = "normal_stage_content";
};

using NormalStageContentDAO = MasterDAO<NormalStageContentDTO>;

}  // namespace brisquel
