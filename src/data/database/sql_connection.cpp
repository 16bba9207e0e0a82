#include "data/database/sql_connection.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/io/files.h"

namespace brisquel {
namespace {

/// How long to wait for another process, such as a second copy of the game, to finish its transaction.
constexpr int BusyTimeoutMs = 500;

int Bind(sqlite3_stmt* statement, int parameter, const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, parameter, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, parameter, *real);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text(statement, parameter, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

SqlValue ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_NULL: return {};
        default: break;
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
}

DataRow CurrentRow(sqlite3_stmt* statement) {
    DataRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.emplace(sqlite3_column_name(statement, column), ColumnValue(statement, column));
    }
    return row;
}

/// SQLite would write through a link and wait for ever on a pipe; it makes a new file readable by all, and gives its
/// journals the file's own mode. So the file is made, or made its owner's alone, here first, but only where it has to
/// be: closing a descriptor of the file would drop the locks that another connection of this process holds on it.
bool IsPrivateFile(const std::filesystem::path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 07777) == 0600) return true;
    return static_cast<bool>(OpenOwnFile(file, O_RDWR));
}

}  // namespace

std::optional<SqlConnection> SqlConnection::Open(const std::filesystem::path& file, std::string_view key) {
    // An empty key would quietly store everything in the clear.
    if (key.empty()) return std::nullopt;

    if (!IsPrivateFile(file)) return std::nullopt;

    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(file.c_str(), &handle);
    SqlConnection connection(handle);
    if (opened != SQLITE_OK) return std::nullopt;
    if (sqlite3_key(handle, key.data(), static_cast<int>(key.size())) != SQLITE_OK) return std::nullopt;
    sqlite3_busy_timeout(handle, BusyTimeoutMs);
    return connection;
}

bool SqlConnection::Execute(const std::string& sql) {
    return sqlite3_exec(_handle.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqlConnection::IsInTransaction() const {
    return sqlite3_get_autocommit(_handle.get()) == 0;
}

bool SqlConnection::ExecuteForEach(const std::string& sql, std::span<const TableColumns> records) {
    const Statement statement = Prepare(sql);
    if (!statement) return false;
    for (const TableColumns& record : records) {
        int parameter = 1;
        for (const TableColumn& column : record) {
            if (Bind(statement.get(), parameter++, column.Read()) != SQLITE_OK) return false;
        }
        if (sqlite3_step(statement.get()) != SQLITE_DONE || sqlite3_reset(statement.get()) != SQLITE_OK) return false;
    }
    return true;
}

std::optional<DataTable> SqlConnection::Query(const std::string& sql) {
    const Statement statement = Prepare(sql);
    if (!statement) return std::nullopt;

    DataTable rows;
    int stepped = SQLITE_OK;
    while ((stepped = sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back(CurrentRow(statement.get()));
    if (stepped != SQLITE_DONE) return std::nullopt;
    return rows;
}

std::optional<SqlValue> SqlConnection::QueryValue(const std::string& sql) {
    const Statement statement = Prepare(sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
    return ColumnValue(statement.get(), 0);
}

bool SqlConnection::IsBusy() const {
    const int error = sqlite3_errcode(_handle.get());
    return error == SQLITE_BUSY || error == SQLITE_LOCKED;
}

SqlConnection::Statement SqlConnection::Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(_handle.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    return Statement(statement);
}

void SqlConnection::Closer::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

void SqlConnection::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace brisquel
