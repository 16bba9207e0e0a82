/*
 * Stores several master tables through one `InsertData` call, each write marked to drop the rows
 * stored before.
 */
#include "data/database/master_dao.h"

#include "data/database/sqlite_helper.h"

namespace brisquel {

bool MasterTable::SaveAll(std::span<MasterTable* const> tables) {
    std::vector<TableWrite> writes;
    for (MasterTable* table : tables) writes.emplace_back(table->AllRows()).dropsStoredRows = true;
    return SQLiteHelper::InsertData(writes);
}

}  // namespace brisquel
