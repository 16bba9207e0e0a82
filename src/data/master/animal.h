#pragma once

#include "data/master/named_row.h"

namespace brisquel {

/// An animal template.
struct AnimalDTO : NamedRow {
    static constexpr std::string_view TableName = "animal";
};

using AnimalDAO = MasterDAO<AnimalDTO>;

}  // namespace brisquel
