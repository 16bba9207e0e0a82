#pragma once

#include "data/master/named_row.h"

namespace brisquel {

/// A sky or sea of the hybrid mode.
struct HybridBgDTO : NamedRow {
    static constexpr std::string_view TableName = "hybrid_bg";
};

using HybridBgDAO = MasterDAO<HybridBgDTO>;

}  // namespace brisquel
