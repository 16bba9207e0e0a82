/*
 * Saves player tables through one shared list of pending tables. `SaveAll` puts its table on the
 * list and, unless a batch is open, writes the whole list at once; the end of the outermost batch
 * does the same. Tables that could not be written stay listed for the next attempt.
 */
#include "data/database/player_dao.h"

#include <algorithm>
#include <utility>

#include "data/database/sqlite_helper.h"

namespace brisquel {
namespace {

int openBatches = 0;

/// The tables whose save has been asked for and has not succeeded yet.
std::vector<PlayerTable*>& PendingTables() {
    static std::vector<PlayerTable*> tables;
    return tables;
}

}  // namespace

PlayerTable::PlayerTable(std::string_view tableName, bool isSingleRow) : BaseDAO(tableName), _isSingleRow(isSingleRow) {
    // Made before any table is complete, the list outlives them all.
    PendingTables();
}

PlayerTable::~PlayerTable() {
    std::erase(PendingTables(), this);
}

bool PlayerTable::Init() {
    // Forgets a save or a deletion still waiting from before.
    _dropsStoredRows = false;
    std::erase(PendingTables(), this);
    return SQLiteHelper::CreateTable(TableName(), Declaration()) &&
           (!_isSingleRow || SQLiteHelper::InsertInitData(TableName()));
}

bool PlayerTable::SaveAll() {
    if (!IsPending()) PendingTables().push_back(this);
    // Here true means only that the table is listed; its rows are read when the batch ends.
    if (openBatches > 0) return true;
    SavePending();
    return !IsPending();
}

std::vector<std::string_view> PlayerTable::UnsavedTables() {
    std::vector<std::string_view> names;
    for (const PlayerTable* table : PendingTables()) names.push_back(table->TableName());
    return names;
}

bool PlayerTable::DeleteAll() {
    Clear();
    // The mark lasts until a save succeeds, so a deletion that failed or waits for a batch still
    // drops the stored rows later.
    _dropsStoredRows = true;
    return SaveAll();
}

bool PlayerTable::IsPending() const {
    return std::ranges::count(PendingTables(), this) > 0;
}

bool PlayerTable::Store(std::vector<TableColumns> records) const {
    const TableWrite write{.table = TableName(), .declaration = Declaration(), .records = std::move(records)};
    return SQLiteHelper::InsertData({&write, 1});
}

void PlayerTable::SavePending() {
    std::vector<TableWrite> writes;
    for (PlayerTable* table : PendingTables()) {
        writes.emplace_back(table->AllRows()).dropsStoredRows = table->_dropsStoredRows;
    }
    if (writes.empty()) return;

    // The results stand in the order of the writes, which is that of the list, so one index serves
    // both below.
    const std::vector<bool> stored = SQLiteHelper::InsertWritableData(writes);
    const std::vector<PlayerTable*> tables = std::exchange(PendingTables(), {});
    for (std::size_t index = 0; index < tables.size(); ++index) {
        if (stored[index])
            tables[index]->_dropsStoredRows = false;
        else
            PendingTables().push_back(tables[index]);
    }
}

SaveBatch::SaveBatch() {
    ++openBatches;
}

SaveBatch::~SaveBatch() {
    // With two nested batches the count goes from 2 to 1 at the inner end, and nothing is written
    // until the outer one brings it to 0.
    if (--openBatches == 0) PlayerTable::SavePending();
}

}  // namespace brisquel
