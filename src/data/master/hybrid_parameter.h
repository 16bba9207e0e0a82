#pragma once

#include "data/master/tuning_row.h"

namespace brisquel {

/// A tuning number of the hybrid mode.
struct HybridParameterDTO : TuningRow {
    static constexpr std::string_view TableName = "hybrid_parameter";
};

using HybridParameterDAO = MasterDAO<HybridParameterDTO>;

}  // namespace brisquel
