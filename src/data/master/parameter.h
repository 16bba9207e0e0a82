#pragma once

#include "data/master/tuning_row.h"

namespace brisquel {

/// A tuning number of the normal mode or of the whole app.
struct ParameterDTO : TuningRow {
    static constexpr std::string_view TableName = "parameter";
};

using ParameterDAO = MasterDAO<ParameterDTO>;

}  // namespace brisquel
