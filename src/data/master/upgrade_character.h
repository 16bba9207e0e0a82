#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// One level of a character: its price, and what it gives.
struct UpgradeCharacterDTO {
    static constexpr std::string_view TableName = "upgrade_character";

    int Id = 0;
    int Level = 0;
    int CharaId = 0;
    int Cost = 0;
    int Card = 0;
    float Speed = 0;
    float IncreaseRate = 0;  ///< Distance run for each snow.
    float DisplaySpeed = 0;

    TableColumns Columns() {
        return {
            {"id", &Id},     {"level", &Level}, {"chara_id", &CharaId},           {"cost", &Cost},
            {"card", &Card}, {"speed", &Speed}, {"increase_rate", &IncreaseRate}, {"display_speed", &DisplaySpeed},
        };
    }
};

using UpgradeCharacterDAO = MasterDAO<UpgradeCharacterDTO>;

}  // namespace brisquel
