#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// What the server asks of every app. Only the first row counts.
struct VersionInfoDTO {
    static constexpr std::string_view TableName = "version_info";

    int Id = 0;
    std::string MinVersionIos;
    std::string MinVersionAndroid;
    std::string ForceUpdateLinkIos;
    std::string ForceUpdateLinkAndroid;
    int EveryTimeUpdate = 0;  ///< 1: fetch the game master at every start.

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"min_version_ios", &MinVersionIos},
            {"min_version_android", &MinVersionAndroid},
            {"force_update_link_ios", &ForceUpdateLinkIos},
            {"force_update_link_android", &ForceUpdateLinkAndroid},
            {"every_time_update", &EveryTimeUpdate},
        };
    }
};

using VersionInfoDAO = MasterDAO<VersionInfoDTO>;

}  // namespace brisquel
