#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// The coins of one treasure box.
struct BoxCoinDTO {
    static constexpr std::string_view TableName = "box_coin";

    int Id = 0;
    int Coin = 0;

    TableColumns Columns() { return {{"id", &Id}, {"coin", &Coin}}; }
};

using BoxCoinDAO = MasterDAO<BoxCoinDTO>;

}  // namespace brisquel
