#pragma once

#include "data/database/player_dao.h"

namespace brisquel {

/// One of the day's missions, and how far it has come.
struct PlayerMissionDTO {
    static constexpr std::string_view TableName = "player_mission";
    static constexpr bool IsSingleRow = false;

    int Id = 0;
    std::string Type;          ///< A `MissionType` name.
    int AchievementCount = 0;  ///< The target.
    int ProgressCount = 0;
    bool IsRaceWin = false;
    int CharacterId = 0;
    std::int64_t CreateAt = 0;  ///< Game-clock seconds.

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"type", &Type},
            {"achievement_count", &AchievementCount},
            {"progress_count", &ProgressCount},
            {"is_race_win", &IsRaceWin},
            {"character_id", &CharacterId},
            {"create_at", &CreateAt},
        };
    }
};

using PlayerMissionDAO = PlayerBaseDAO<PlayerMissionDTO>;

}  // namespace brisquel
