#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// The columns of the two tables of tuning numbers.
struct TuningRow {
    int Id = 0;
    std::string Keyword;
    float Number = 0;

    TableColumns Columns() { return {{"id", &Id}, {"keyword", &Keyword}, {"number", &Number}}; }
};

}  // namespace brisquel
