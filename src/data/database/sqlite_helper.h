#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "data/database/data_table.h"

namespace brisquel {

/// Records on their way into one table.
struct TableWrite {
    std::string_view table;
    TableColumns declaration;
    std::vector<TableColumns> records;
    /// Whether the stored table is dropped first. Otherwise stored rows with other ids stay.
    bool dropsStoredRows = false;
};

/// The table-level operations on the encrypted database. Each one opens, keys and closes it; each change is one
/// transaction, so a result of false means that nothing stored has changed.
namespace SQLiteHelper {

std::filesystem::path DatabasePath();

enum class Soundness { Sound, Busy, Unreadable };

/// Whether the key fits and every page is sound. Busy when another program holds the database for longer than a
/// moment: that says nothing of its pages. Writes nothing.
Soundness CheckSoundness();
bool IsReadable();

/// False, too, when the database can't be read.
bool IsExistTable(std::string_view table);
/// 0 when the table can't be read.
int CountAllData(std::string_view table);
/// False when there was none.
bool DropTable(std::string_view table);
/// Creates the table, or appends the declared columns that lie beyond the stored ones.
bool CreateTable(std::string_view table, const TableColumns& columns);
/// Gives an empty table the row of id 1, with every other column at its default.
bool InsertInitData(std::string_view table);
/// Creates or extends each table as needed and writes its records by id: all tables, or none.
bool InsertData(std::span<const TableWrite> writes);
/// The same, except that a table that can't be written leaves the others to be stored without it: each table is
/// written whole or not at all, and those that can be written are stored together or not at all. Gives, for each
/// write in order, whether it was stored.
std::vector<bool> InsertWritableData(std::span<const TableWrite> writes);
bool ExecuteWithTransaction(const std::string& sql);

/// Nothing when the result can't be read, which is not the same as a result without rows.
std::optional<DataTable> ExecuteQuery(const std::string& sql);
/// In the order of their ids.
std::optional<DataTable> GetAllData(std::string_view table);

}  // namespace SQLiteHelper
}  // namespace brisquel
