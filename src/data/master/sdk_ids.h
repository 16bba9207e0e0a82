/*
 * Keeps the iOS and Android identifiers of one keyword side by side in a row, so a lookup by
 * keyword finds both.
 */
#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// An SDK's identifier on each platform.
struct SdkIdsDTO {
    static constexpr std::string_view TableName = "sdk_ids";

    int Id = 0;
    std::string Keyword;
    std::string Ios;
    std::string Android;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"keyword", &Keyword},
            {"ios", &Ios},
            {"android", &Android},
        };
    }
};

using SdkIdsDAO = MasterDAO<SdkIdsDTO>;

}  // namespace brisquel
