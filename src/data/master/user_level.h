#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// The experience that leads to the player level `Id` from the one below.
struct UserLevelDTO {
    static constexpr std::string_view TableName = "user_level";

    int Id = 0;
    int NeedExp = 0;

    TableColumns Columns() { return {{"id", &Id}, {"need_exp", &NeedExp}}; }
};

using UserLevelDAO = MasterDAO<UserLevelDTO>;

}  // namespace brisquel
