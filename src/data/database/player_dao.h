#pragma once

#include <concepts>
#include <deque>

#include "data/database/base_dao.h"
#include "framework/numbers.h"

namespace brisquel {

/// A table of the player's own. Services change its rows in place and then call `SaveAll`.
class PlayerTable : public BaseDAO {
public:
    /// Creates or extends the stored table, and gives a single-row table its row.
    bool Init();

    /// Writes every row in memory, by id, and gives whether this table is stored now (inside a batch: true). After a
    /// failure its stored rows are as they were, it is listed in `UnsavedTables`, and the next save of any player
    /// table tries it again; a table that can't be written never holds back the others.
    bool SaveAll();
    /// The tables whose latest rows in memory have not reached the database: their last save failed, or waits for
    /// the end of a batch.
    static std::vector<std::string_view> UnsavedTables();

    /// Empties the table in memory only.
    void Clear() { ResetRows(0); }
    /// Empties the table in memory and in the database.
    bool DeleteAll();
    /// The id for the next row.
    int CreateIndex() const { return Count() + 1; }

protected:
    PlayerTable(std::string_view tableName, bool isSingleRow);
    ~PlayerTable() override;

    /// Writes these records by id at once, whatever batch is open.
    bool Store(std::vector<TableColumns> records) const;

private:
    friend class SaveBatch;
    static void SavePending();
    bool IsPending() const;

    bool _isSingleRow;
    bool _dropsStoredRows = false;
};

/// Gathers the saves made during its life into one transaction at its end, so that a change that spans tables (pay,
/// then receive) is stored whole or not at all, over the tables that can be written. Batches nest. Never keep one
/// across a wait.
class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
};

template <class DTO>
class PlayerBaseDAO final : public PlayerTable {
public:
    PlayerBaseDAO() : PlayerTable(DTO::TableName, DTO::IsSingleRow) { ResetRows(0); }

    /// The first row, or null. A single-row table has one from `DBModel::Init` on.
    DTO* Value() { return _rows->empty() ? nullptr : &_rows->front(); }
    std::deque<DTO>& Values() { return *_rows; }
    /// Appends a row in memory only.
    DTO& Add(DTO row) { return _rows->emplace_back(std::move(row)); }

    /// Writes one record by its id, and leaves the rows in memory alone.
    bool Save(DTO record) const { return Store({record.Columns()}); }

    /// Writes those of the rows in memory that meet the condition.
    bool Save(std::predicate<const DTO&> auto condition) {
        std::vector<TableColumns> records;
        for (DTO& row : *_rows) {
            if (condition(row)) records.push_back(row.Columns());
        }
        return Store(std::move(records));
    }

    /// Changes one field of a single-row table and saves it.
    template <class T>
    void SetAndSave(T DTO::*field, std::type_identity_t<T> value) requires DTO::IsSingleRow {
        _rows->front().*field = std::move(value);
        SaveAll();
    }
    /// The same for a counter, which never overflows. Gives the new count.
    int AddAndSave(int DTO::*field, int amount) requires DTO::IsSingleRow {
        SetAndSave(field, SaturatingAdd(_rows->front().*field, amount));
        return _rows->front().*field;
    }

    int Count() const override { return static_cast<int>(_rows->size()); }
    TableColumns Declaration() const override {
        static DTO sample;
        return sample.Columns();
    }

private:
    void ResetRows(int count) override {
        auto rows = std::make_shared<std::deque<DTO>>(count);
        _rows = rows.get();
        Keep(std::move(rows));
    }
    TableColumns ColumnsOfRow(int index) override { return (*_rows)[index].Columns(); }

    std::deque<DTO>* _rows = nullptr;
};

}  // namespace brisquel
