#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A text shown to the player, by keyword.
struct WordDTO {
    static constexpr std::string_view TableName = "word";

    int Id = 0;
    std::string Keyword;
    std::string Text;

    TableColumns Columns() { return {{"id", &Id}, {"keyword", &Keyword}, {"text", &Text}}; }
};

using WordDAO = MasterDAO<WordDTO>;

}  // namespace brisquel
