/*
 * Finds the text of a keyword by comparing it with the table's rows, and returns a copy.
 */
#include "services/word_service.h"

#include "data/db_model.h"
#include "framework/linq_ext.h"

namespace brisquel {

std::string WordService::GetWord(std::string_view key) const {
    const WordDTO* word = LinqExt::FirstOrNull(GD::M().Game.Word.Values(), &WordDTO::Keyword, key);
    return word ? word->Text : "";
}

}  // namespace brisquel
