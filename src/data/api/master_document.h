#pragma once

#include <optional>

#include "data/database/data_table.h"

namespace brisquel {

/// The tables of a master document as they came, before any column has a type:
/// `{"gameMaster": {"table": [[column names], [not read], [cells], [cells], ...], ...}}`.
struct MasterDocument {
    /// An array or object where a cell belongs.
    struct Nested {};
    using Cell = std::variant<std::monostate, bool, std::int64_t, double, std::string, Nested>;
    /// The header, the line that nothing reads, then the rows.
    using Lines = std::vector<std::vector<Cell>>;

    /// Nothing unless the text is JSON whose root has an object "gameMaster".
    static std::optional<MasterDocument> Parse(std::string_view json);

    /// A table's rows with every declared column: converted by its attribute, or its default when the header lacks
    /// it. Nothing when a row is shorter than the header or a cell can't be converted.
    static std::optional<DataTable> CreateDataRows(const Lines& lines, const TableColumns& columns);
    /// Nothing for a text that is no number in a numeric column, and for a number beyond 32 bits.
    static std::optional<SqlValue> Convert(const Cell& cell, AttrType attribute);

    std::map<std::string, Lines, std::less<>> tables;
};

}  // namespace brisquel
