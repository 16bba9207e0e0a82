#pragma once

#include "data/master/named_row.h"

namespace brisquel {

/// The template of a ride behind a gimmick.
struct AfterGimmickDTO : NamedRow {
    static constexpr std::string_view TableName = "after_gimmick";
};

using AfterGimmickDAO = MasterDAO<AfterGimmickDTO>;

}  // namespace brisquel
