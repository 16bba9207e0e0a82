#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// How likely a card box is to hold `Id` kinds of card.
struct GachaDTO {
    static constexpr std::string_view TableName = "gacha";

    int Id = 0;
    int TypeCountWeight = 0;

    TableColumns Columns() { return {{"id", &Id}, {"type_count_weight", &TypeCountWeight}}; }
};

using GachaDAO = MasterDAO<GachaDTO>;

}  // namespace brisquel
