#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A reminder, scheduled when the app goes to the background.
struct PushDTO {
    static constexpr std::string_view TableName = "push";

    int Id = 0;
    int Time = 0;  ///< Seconds after leaving.
    std::string Title;
    std::string Desc;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"time", &Time},
            {"title", &Title},
            {"desc", &Desc},
        };
    }
};

using PushDAO = MasterDAO<PushDTO>;

}  // namespace brisquel
