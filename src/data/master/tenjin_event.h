#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A normal-mode stage number whose clear is reported for attribution.
struct TenjinEventDTO {
    static constexpr std::string_view TableName = "tenjin_event";

    int Id = 0;
    int OrderId = 0;

    TableColumns Columns() { return {{"id", &Id}, {"order_id", &OrderId}}; }
};

using TenjinEventDAO = MasterDAO<TenjinEventDTO>;

}  // namespace brisquel
