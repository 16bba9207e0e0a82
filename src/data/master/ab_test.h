#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// The switch of an A/B test.
struct AbTestDTO {
    static constexpr std::string_view TableName = "ab_test";

    int Id = 0;
    std::string Keyword;
    int IsTest = 0;  ///< Running unless 0.

    TableColumns Columns() { return {{"id", &Id}, {"keyword", &Keyword}, {"is_test", &IsTest}}; }
};

using AbTestDAO = MasterDAO<AbTestDTO>;

}  // namespace brisquel
