#pragma once

#include <optional>

#include "data/database/data_table.h"

namespace brisquel {

/// The tables of a master document as they came, before any column has a type:
/// `{"gameMaster": {"table": [[column names], [not read], [cells], [cells], ...], ...}}`.
/// Only the tables and columns that a reader declares are kept: a document may bring many megabytes of others.
struct MasterDocument {
    /// An array or object where a cell belongs.
    struct Nested {};
    using Cell = std::variant<std::monostate, bool, std::int64_t, double, std::string, Nested>;
    /// The columns that are read, by table name.
    using Declarations = std::map<std::string_view, TableColumns, std::less<>>;

    /// One declared table.
    struct Table {
        /// Where each declared column stands in the header, in the order of the declaration; nothing for a column
        /// that the header lacks.
        std::vector<std::optional<std::size_t>> positions;
        /// The cells of the declared columns, in the order of the declaration, a line for each row.
        std::vector<std::vector<Cell>> rows;
        /// A row has fewer cells than the header, which makes the table unusable.
        bool hasShortRow = false;
    };

    /// Nothing unless the text is JSON whose root has an object "gameMaster".
    static std::optional<MasterDocument> Parse(std::string_view json, const Declarations& declarations);

    /// A table's rows with every column it was read for: converted by its attribute, or its default when the header
    /// lacks it. Nothing when a row is shorter than the header or a cell can't be converted.
    static std::optional<DataTable> CreateDataRows(const Table& table, const TableColumns& columns);
    /// Nothing for a text that is no number in a numeric column, and for a number beyond 32 bits.
    static std::optional<SqlValue> Convert(const Cell& cell, AttrType attribute);

    std::map<std::string, Table, std::less<>> tables;
};

}  // namespace brisquel
