/*
 * Moves rows between the database, `DataTable` and the records in memory, through the columns that
 * a derived class ties to its records.
 */
#include "data/database/base_dao.h"

#include "data/database/sqlite_helper.h"

namespace brisquel {
namespace {

void Row2DTO(const DataRow& row, const TableColumns& record) {
    for (const TableColumn& column : record) {
        // A column missing from the row leaves its field as `ResetRows` made it.
        if (const auto found = row.find(column.Name()); found != row.end()) column.Write(found->second);
    }
}

}  // namespace

// The name is a view, so its text must outlive the DAO.
BaseDAO::BaseDAO(std::string_view tableName) : _tableName(tableName) {}
BaseDAO::~BaseDAO() = default;

bool BaseDAO::Record2Cache() {
    const std::optional<DataTable> rows = SQLiteHelper::GetAllData(_tableName);
    if (rows) Cache(*rows);
    return rows.has_value();
}

void BaseDAO::Cache(const DataTable& rows) {
    // This comes first, since it sets `Count()` and makes the records written to below.
    ResetRows(static_cast<int>(rows.size()));
    for (int index = 0; index < Count(); ++index) Row2DTO(rows[index], ColumnsOfRow(index));
}

TableWrite BaseDAO::AllRows() {
    TableWrite write{.table = _tableName, .declaration = Declaration()};
    for (int index = 0; index < Count(); ++index) write.records.push_back(ColumnsOfRow(index));
    return write;
}

void BaseDAO::Keep(std::shared_ptr<void> rows) {
    _generations.push_back(std::move(rows));
}

}  // namespace brisquel
