/*
 * Describes one row of the `player_item` table: `Columns` pairs each column name with the address
 * of the field that holds it, and `PlayerBaseDAO` is instantiated on that description.
 */
#pragma once

#include "data/database/player_dao.h"

namespace brisquel {

/// A hybrid-mode item that the player owns.
struct PlayerItemDTO {
    static constexpr std::string_view TableName = "player_item";
    static constexpr bool IsSingleRow = false;

    int Id = 0;
    int ItemId = 0;
    int Level = 0;
    int CardCount = 0;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"item_id", &ItemId},
            {"level", &Level},
            {"card_count", &CardCount},
        };
    }
};

using PlayerItemDAO = PlayerBaseDAO<PlayerItemDTO>;

}  // namespace brisquel
