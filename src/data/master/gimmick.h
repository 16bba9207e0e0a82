#pragma once

#include "data/master/named_row.h"

namespace brisquel {

/// A lane-gimmick template.
struct GimmickDTO : NamedRow {
    static constexpr std::string_view TableName = "gimmick";
};

using GimmickDAO = MasterDAO<GimmickDTO>;

}  // namespace brisquel
