#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A name for an opponent of the normal mode.
struct NpcNameDTO {
    static constexpr std::string_view TableName = "npc_name";

    int Id = 0;
    std::string NpcName;

    TableColumns Columns() { return {{"id", &Id}, {"npc_name", &NpcName}}; }
};

using NpcNameDAO = MasterDAO<NpcNameDTO>;

}  // namespace brisquel
