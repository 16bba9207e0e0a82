#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// The stone garden of the garden level `Id`.
struct GardenDTO {
    static constexpr std::string_view TableName = "garden";

    int Id = 0;
    std::string Name;
    std::string PrefabPath;
    int UnlockStone = 0;  ///< Stones for all its steps.
    int Star = 0;         ///< Stars for all its steps.
    std::string BgColorCode;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"name", &Name},
            {"prefab_path", &PrefabPath},
            {"unlock_stone", &UnlockStone},
            {"star", &Star},
            {"bg_color_code", &BgColorCode},
        };
    }
};

using GardenDAO = MasterDAO<GardenDTO>;

}  // namespace brisquel
