#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// The columns of the tables that only give a template or setting its id.
struct NamedRow {
    int Id = 0;
    std::string Name;

    TableColumns Columns() { return {{"id", &Id}, {"name", &Name}}; }
};

}  // namespace brisquel
