/*
 * Runs the table-level reads and writes, each on a connection of its own that closes when the
 * function returns. Changes go through a transaction that takes the write lock at its start, and a
 * path that fails before COMMIT relies on the closing connection to roll back. Before a table's
 * records go in, its stored columns are compared with the declared ones, and the table is created
 * or extended inside the same transaction.
 */
#include "data/database/sqlite_helper.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/database/query_builder.h"
#include "data/database/sql_connection.h"
#include "engine/io/folders.h"
#include "framework/easy_save_utility.h"

namespace brisquel::SQLiteHelper {
namespace {

constexpr std::string_view DB_NAME = "tmp.png";

std::optional<SqlConnection> Open() {
    return SqlConnection::Open(DatabasePath(), EasySaveUtility::GetDBKey());
}

bool InTransaction(const std::function<bool(SqlConnection&)>& work) {
    std::optional<SqlConnection> database = Open();
    // The chain stops at the first failure and needs no ROLLBACK, because `database` closes on
    // return. IMMEDIATE takes the write lock before `work` reads anything, so no other writer can
    // change the columns between the check and the change.
    return database && database->Execute("BEGIN IMMEDIATE;") && work(*database) && database->Execute("COMMIT;");
}

bool AlterTable(SqlConnection& database, std::size_t storedCount, std::string_view table, const TableColumns& columns) {
    // Only the counts are compared: with 3 columns stored and 5 declared, columns[3] and
    // columns[4] are added. With as many or more stored, nothing happens.
    for (std::size_t index = storedCount; index < columns.size(); ++index) {
        if (!database.Execute(QueryBuilder::AddColumnQuery(table, columns[index]))) return false;
    }
    return true;
}

std::string ColumnsQuery(std::string_view table) {
    return fmt::format("PRAGMA table_info({});", table);
}

bool CreateOrExtend(SqlConnection& database, std::string_view table, const TableColumns& columns) {
    const std::optional<DataTable> stored = database.Query(ColumnsQuery(table));
    if (!stored) return false;
    // For a table that doesn't exist, table_info succeeds without rows, so an empty result means
    // absent and a missing result means a failed read.
    if (stored->empty()) return database.Execute(QueryBuilder::CreateTableQuery(table, columns));

    return AlterTable(database, stored->size(), table, columns);
}

bool Write(SqlConnection& database, const TableWrite& write) {
    // After the drop, CreateOrExtend finds no columns and makes the table anew from the
    // declaration. IF EXISTS lets the first write of a table pass.
    if (write.dropsStoredRows && !database.Execute(fmt::format("DROP TABLE IF EXISTS {};", write.table))) return false;
    return CreateOrExtend(database, write.table, write.declaration) &&
           database.ExecuteForEach(QueryBuilder::InsertDataQuery(write.table, write.declaration), write.records);
}

/// Writes one table under a savepoint, so that a table that fails halfway is undone while the others go on. Should
/// the savepoint itself fail, the whole transaction ends, which the caller sees.
bool WriteOnItsOwn(SqlConnection& database, const TableWrite& write) {
    if (!database.Execute("SAVEPOINT one_table;")) return false;
    const bool isWritten = Write(database, write);
    // ROLLBACK TO undoes the work but keeps the savepoint open, so the RELEASE below is needed
    // after a failure as well as after a success.
    const bool isUndone = isWritten || database.Execute("ROLLBACK TO one_table;");
    if (!isUndone || !database.Execute("RELEASE one_table;")) database.Execute("ROLLBACK;");
    return isWritten;
}

}  // namespace

std::filesystem::path DatabasePath() {
    return Folders::Data() / DB_NAME;
}

Soundness CheckSoundness() {
    std::optional<SqlConnection> database = Open();
    if (!database) return Soundness::Unreadable;
    // A sound database answers with the single row "ok". A failed query gives nothing, which never
    // equals it. IsBusy has to be asked next, while the connection still holds the error of this
    // query.
    if (database->QueryValue("PRAGMA quick_check;") == SqlValue("ok")) return Soundness::Sound;
    return database->IsBusy() ? Soundness::Busy : Soundness::Unreadable;
}

bool IsReadable() {
    return CheckSoundness() == Soundness::Sound;
}

bool IsExistTable(std::string_view table) {
    return !ExecuteQuery(ColumnsQuery(table)).value_or(DataTable()).empty();
}

int CountAllData(std::string_view table) {
    std::optional<SqlConnection> database = Open();
    // COUNT gives an integer even for an empty table, so the `std::get` below holds whenever there
    // is a value.
    const auto count = database ? database->QueryValue(fmt::format("SELECT COUNT(id) from {};", table)) : std::nullopt;
    return count ? static_cast<int>(std::get<std::int64_t>(*count)) : 0;
}

bool DropTable(std::string_view table) {
    return ExecuteWithTransaction(fmt::format("DROP TABLE {};", table));
}

bool CreateTable(std::string_view table, const TableColumns& columns) {
    return InTransaction([&](SqlConnection& database) { return CreateOrExtend(database, table, columns); });
}

bool InsertInitData(std::string_view table) {
    // A table with any row at all is left as it is, and the call still succeeds, so it can be
    // repeated.
    return ExecuteWithTransaction(
        fmt::format("INSERT INTO {0} ( id ) SELECT 1 WHERE NOT EXISTS ( SELECT id FROM {0} );", table));
}

bool InsertData(std::span<const TableWrite> writes) {
    return InTransaction([&](SqlConnection& database) {
        // Stops at the first write that fails, and the false result keeps InTransaction from
        // committing the earlier ones.
        return std::ranges::all_of(writes, [&](const TableWrite& write) { return Write(database, write); });
    });
}

std::vector<bool> InsertWritableData(std::span<const TableWrite> writes) {
    std::vector<bool> stored(writes.size(), false);
    std::optional<SqlConnection> database = Open();
    if (!database || !database->Execute("BEGIN IMMEDIATE;")) return stored;
    // Some failures, a full disk among them, end the whole transaction: what follows would no longer be undone.
    for (std::size_t index = 0; index < writes.size() && database->IsInTransaction(); ++index) {
        stored[index] = WriteOnItsOwn(*database, writes[index]);
    }
    // If the second of three writes fails alone, the result is true, false, true. If the
    // transaction has ended or can't be committed, earlier successes are lost too, so every entry
    // becomes false.
    if (!database->IsInTransaction() || !database->Execute("COMMIT;")) return std::vector<bool>(writes.size(), false);
    return stored;
}

bool ExecuteWithTransaction(const std::string& sql) {
    return InTransaction([&](SqlConnection& database) { return database.Execute(sql); });
}

std::optional<DataTable> ExecuteQuery(const std::string& sql) {
    std::optional<SqlConnection> database = Open();
    return database ? database->Query(sql) : std::nullopt;
}

std::optional<DataTable> GetAllData(std::string_view table) {
    return ExecuteQuery(fmt::format("SELECT * FROM {};", table));
}

}  // namespace brisquel::SQLiteHelper
