#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// The price of one level of the speed upgrade.
struct UpgradeSpeedDTO {
    static constexpr std::string_view TableName = "upgrade_speed";

    int Id = 0;
    int Level = 0;
    int Cost = 0;

    TableColumns Columns() { return {{"id", &Id}, {"level", &Level}, {"cost", &Cost}}; }
};

using UpgradeSpeedDAO = MasterDAO<UpgradeSpeedDTO>;

}  // namespace brisquel
