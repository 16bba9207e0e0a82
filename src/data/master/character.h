#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A racer of the hybrid mode. Id 1 is where every player starts.
struct CharacterDTO {
    static constexpr std::string_view TableName = "character";

    int Id = 0;
    std::string Name;
    std::string IconPath;  ///< The name of its icon and its model.
    int UnlockLevel = 0;   ///< A garden level.
    std::string Desc;
    int IsSelectLive = 0;
    int IsSpecialOffer = 0;
    std::string SkillType;  ///< A `CharacterSkillType` name.
    float SpeedRate = 0;
    float IncreaseDistanceRate = 0;
    int UnlockStage = 0;  ///< Only shown.
    int UnlockByUserLevel = 0;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"name", &Name},
            {"icon_path", &IconPath},
            {"unlock_level", &UnlockLevel},
            {"desc", &Desc},
            {"is_select_live", &IsSelectLive},
            {"is_special_offer", &IsSpecialOffer},
            {"skill_type", &SkillType},
            {"speed_rate", &SpeedRate},
            {"increase_distance_rate", &IncreaseDistanceRate},
            {"unlock_stage", &UnlockStage},
            {"unlock_by_user_level", &UnlockByUserLevel},
        };
    }
};

using CharacterDAO = MasterDAO<CharacterDTO>;

}  // namespace brisquel
