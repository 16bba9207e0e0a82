#pragma once

#include "data/database/player_dao.h"

namespace brisquel {

/// A skin that the player owns.
struct PlayerSkinDTO {
    static constexpr std::string_view TableName = "player_skin";
    static constexpr bool IsSingleRow = false;

    int Id = 0;
    int SkinId = 0;

    TableColumns Columns() { return {{"id", &Id}, {"skin_id", &SkinId}}; }
};

using PlayerSkinDAO = PlayerBaseDAO<PlayerSkinDTO>;

}  // namespace brisquel
