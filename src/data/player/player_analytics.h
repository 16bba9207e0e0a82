/*
 * Holds running totals in a single record, each starting at 0, and hands their addresses to
 * `PlayerBaseDAO` under the column names.
 */
#pragma once

#include "data/database/player_dao.h"

namespace brisquel {

/// Counters that the analytics service reports. Always one row.
struct PlayerAnalyticsDTO {
    static constexpr std::string_view TableName = "player_analytics";
    // Marks the table as one record for the whole player, in contrast to `PlayerCharaDTO`, which
    // has a row per character.
    static constexpr bool IsSingleRow = true;

    int Id = 0;
    int InGamePlayCount = 0;
    int OutGameStartUpCount = 0;
    int OutGameSkinUnlockCount = 0;
    int AppStartCount = 0;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"in_game_play_count", &InGamePlayCount},
            {"out_game_start_up_count", &OutGameStartUpCount},
            {"out_game_skin_unlock_count", &OutGameSkinUnlockCount},
            {"app_start_count", &AppStartCount},
        };
    }
};

using PlayerAnalyticsDAO = PlayerBaseDAO<PlayerAnalyticsDTO>;

}  // namespace brisquel
