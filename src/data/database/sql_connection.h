#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "data/database/data_table.h"

struct sqlite3;
struct sqlite3_stmt;

namespace brisquel {

/// An open, keyed SQLCipher database. Closing it rolls back a transaction that was not committed.
class SqlConnection {
public:
    /// Creates the file when it is absent, and makes it its owner's alone if it was not. Anything but a regular file
    /// by that name, a link too, does not open. A wrong key shows only when the first statement fails.
    static std::optional<SqlConnection> Open(const std::filesystem::path& file, std::string_view key);

    bool Execute(const std::string& sql);
    /// Whether a transaction is open. Some failures end one by themselves.
    bool IsInTransaction() const;
    /// Runs one prepared statement once for each record, with the record's fields as its parameters.
    bool ExecuteForEach(const std::string& sql, std::span<const TableColumns> records);
    /// Every row of the result; nothing unless all of it could be read.
    std::optional<DataTable> Query(const std::string& sql);
    /// The first value of the result.
    std::optional<SqlValue> QueryValue(const std::string& sql);
    /// Whether the last statement failed because another connection held the database.
    bool IsBusy() const;

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    explicit SqlConnection(sqlite3* handle) : _handle(handle) {}
    Statement Prepare(const std::string& sql);

    std::unique_ptr<sqlite3, Closer> _handle;
};

}  // namespace brisquel
