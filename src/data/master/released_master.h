/*
 * Ties an app version to one game-master number per platform, since the iOS and Android numbers
 * can differ for the same app version.
 */
#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// The game-master version that belongs to a released app version.
struct ReleasedMasterDTO {
    static constexpr std::string_view TableName = "released_master";

    int Id = 0;
    std::string AppVersion;
    int IosMasterVersion = 0;
    int AndroidMasterVersion = 0;

    // The text default carries its own single quotes, as an SQL text literal needs.
    TableColumns Columns() {
        return {
            {"id", &Id},
            {"app_version", &AppVersion, "'0.0.0'"},
            {"ios_master_version", &IosMasterVersion},
            {"android_master_version", &AndroidMasterVersion},
        };
    }
};

using ReleasedMasterDAO = MasterDAO<ReleasedMasterDTO>;

}  // namespace brisquel
