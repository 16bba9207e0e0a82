#pragma once

#include "data/master/named_row.h"

namespace brisquel {

/// A field template.
struct FieldDTO : NamedRow {
    static constexpr std::string_view TableName = "field";
};

using FieldDAO = MasterDAO<FieldDTO>;

}  // namespace brisquel
