/*
 * Stores the level and the cards of each owned character in a row of its own.
 */
#pragma once

#include "data/database/player_dao.h"

namespace brisquel {

/// A hybrid-mode character that the player owns.
struct PlayerCharaDTO {
    static constexpr std::string_view TableName = "player_chara";
    static constexpr bool IsSingleRow = false;

    int Id = 0;
    // Which character this is; `Id` only numbers the row.
    int CharaId = 0;
    int Level = 0;
    int CardCount = 0;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"chara_id", &CharaId},
            {"level", &Level},
            {"card_count", &CardCount},
        };
    }
};

using PlayerCharaDAO = PlayerBaseDAO<PlayerCharaDTO>;

}  // namespace brisquel
