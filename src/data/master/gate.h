#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A gate that changes the snow count of whoever runs through it.
struct GateDTO {
    static constexpr std::string_view TableName = "gate";

    int Id = 0;
    std::string Type;  ///< A `GateType` name.
    int Number = 0;

    TableColumns Columns() { return {{"id", &Id}, {"type", &Type}, {"number", &Number}}; }
};

using GateDAO = MasterDAO<GateDTO>;

}  // namespace brisquel
