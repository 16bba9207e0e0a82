#pragma once

#include <functional>
#include <map>

#include "data/database/table_column.h"

namespace brisquel {

/// One row's values by column name.
using DataRow = std::map<std::string, SqlValue, std::less<>>;
using DataTable = std::vector<DataRow>;

}  // namespace brisquel
