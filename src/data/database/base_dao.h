#pragma once

#include <memory>
#include <span>

#include "data/database/data_table.h"

namespace brisquel {

struct TableWrite;

/// A table mirrored in memory, whatever its record type. Once loaded, the rows in memory are the truth; they reach
/// the database only by being saved. A row keeps its address for the life of the DAO, even after it has been cleared
/// away or replaced by a reload, so a pointer to one never dangles.
class BaseDAO {
public:
    BaseDAO(const BaseDAO&) = delete;
    BaseDAO& operator=(const BaseDAO&) = delete;
    virtual ~BaseDAO();

    std::string_view TableName() const { return _tableName; }
    /// The columns, tied to a record that is no row of the table.
    virtual TableColumns Declaration() const = 0;
    virtual int Count() const = 0;

    /// Replaces the rows in memory by the stored ones. False, and no change, when those can't be read.
    bool Record2Cache();
    /// Replaces the rows in memory.
    void Cache(const DataTable& rows);

protected:
    explicit BaseDAO(std::string_view tableName);

    /// Starts anew with that many rows of zeros.
    virtual void ResetRows(int count) = 0;
    virtual TableColumns ColumnsOfRow(int index) = 0;

    /// Every row in memory, ready to be stored.
    TableWrite AllRows();
    /// Takes a container of rows into keeping until the DAO ends.
    void Keep(std::shared_ptr<void> rows);

private:
    std::string_view _tableName;
    std::vector<std::shared_ptr<void>> _generations;
};

}  // namespace brisquel
