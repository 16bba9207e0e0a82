#pragma once

#include "data/master/named_row.h"

namespace brisquel {

/// A sky or sea of the normal mode.
struct BgDTO : NamedRow {
    static constexpr std::string_view TableName = "bg";
};

using BgDAO = MasterDAO<BgDTO>;

}  // namespace brisquel
