#pragma once

#include "data/database/base_dao.h"

namespace brisquel {

/// A table that comes from the server. The game only reads it; it may be empty, and its ids may name nothing.
class MasterTable : public BaseDAO {
public:
    /// Makes each stored table hold exactly the rows in memory: all of them, or none.
    static bool SaveAll(std::span<MasterTable* const> tables);
    /// Gives a table of the same kind, in another model, the rows of this one.
    virtual void CopyRowsTo(MasterTable& twin) const = 0;
    /// The id of each row and its value in the column; none when the table has no such column.
    virtual std::vector<std::pair<int, SqlValue>> ColumnOfRows(std::string_view column) const = 0;

protected:
    using BaseDAO::BaseDAO;
};

/// Its members name `DTO` through pointers only, which keeps a model of many tables cheap to include.
template <class DTO>
class MasterDAO final : public MasterTable {
public:
    MasterDAO() : MasterTable(DTO::TableName) {}

    /// The first row, or null.
    const DTO* Value() const { return _count > 0 ? _rows : nullptr; }
    std::span<const DTO> Values() const { return {_rows, _rows + _count}; }
    /// The first row with that id, or null.
    const DTO* FindById(int id) const {
        for (const DTO& row : Values()) {
            if (row.Id == id) return &row;
        }
        return nullptr;
    }

    /// Replaces the rows in memory.
    void Assign(std::vector<DTO> rows) {
        auto kept = std::make_shared<std::vector<DTO>>(std::move(rows));
        _rows = kept->data();
        _count = static_cast<int>(kept->size());
        Keep(std::move(kept));
    }

    void CopyRowsTo(MasterTable& twin) const override {
        static_cast<MasterDAO&>(twin).Assign({Values().begin(), Values().end()});
    }

    std::vector<std::pair<int, SqlValue>> ColumnOfRows(std::string_view column) const override {
        std::vector<std::pair<int, SqlValue>> cells;
        for (DTO row : Values()) {
            const TableColumns columns = row.Columns();
            const auto named = [&](std::string_view name) {
                return std::ranges::find(columns, name, &TableColumn::Name);
            };
            if (named(column) == columns.end()) return {};
            cells.emplace_back(static_cast<int>(std::get<std::int64_t>(named("id")->Read())), named(column)->Read());
        }
        return cells;
    }

    int Count() const override { return _count; }
    TableColumns Declaration() const override {
        static DTO sample;
        return sample.Columns();
    }

private:
    void ResetRows(int count) override { Assign(std::vector<DTO>(count)); }
    TableColumns ColumnsOfRow(int index) override { return _rows[index].Columns(); }

    DTO* _rows = nullptr;
    int _count = 0;
};

}  // namespace brisquel
