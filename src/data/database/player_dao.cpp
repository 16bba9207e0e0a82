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
    _dropsStoredRows = false;
    std::erase(PendingTables(), this);
    return SQLiteHelper::CreateTable(TableName(), Declaration()) &&
           (!_isSingleRow || SQLiteHelper::InsertInitData(TableName()));
}

bool PlayerTable::SaveAll() {
    if (std::ranges::count(PendingTables(), this) == 0) PendingTables().push_back(this);
    return openBatches > 0 || SavePending();
}

bool PlayerTable::DeleteAll() {
    Clear();
    _dropsStoredRows = true;
    return SaveAll();
}

bool PlayerTable::Store(std::vector<TableColumns> records) const {
    const TableWrite write{.table = TableName(), .declaration = Declaration(), .records = std::move(records)};
    return SQLiteHelper::InsertData({&write, 1});
}

bool PlayerTable::SavePending() {
    std::vector<TableWrite> writes;
    for (PlayerTable* table : PendingTables()) {
        writes.emplace_back(table->AllRows()).dropsStoredRows = table->_dropsStoredRows;
    }
    if (!writes.empty() && !SQLiteHelper::InsertData(writes)) return false;

    for (PlayerTable* table : std::exchange(PendingTables(), {})) table->_dropsStoredRows = false;
    return true;
}

SaveBatch::SaveBatch() {
    ++openBatches;
}

SaveBatch::~SaveBatch() {
    if (--openBatches == 0) PlayerTable::SavePending();
}

}  // namespace brisquel
