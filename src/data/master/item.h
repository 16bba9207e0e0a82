#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// What a hybrid racer rolls. Id 1 is where every player starts.
struct ItemDTO {
    static constexpr std::string_view TableName = "item";

    int Id = 0;
    std::string Name;
    std::string IconPath;  ///< The name of its icon and its model.
    int UnlockLevel = 0;   ///< A garden level.
    std::string Desc;
    int IsSpecialOffer = 0;
    int UnlockStage = 0;  ///< Only shown.
    int UnlockByUserLevel = 0;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"name", &Name},
            {"icon_path", &IconPath},
            {"unlock_level", &UnlockLevel},
            {"desc", &Desc},
            {"is_special_offer", &IsSpecialOffer},
            {"unlock_stage", &UnlockStage},
            {"unlock_by_user_level", &UnlockByUserLevel},
        };
    }
};

using ItemDAO = MasterDAO<ItemDTO>;

}  // namespace brisquel
