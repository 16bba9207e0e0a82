/*
 * Turns the untyped cells of a master table into rows ready for the database. Parsing is handed to
 * `ReadMasterDocument`. `CreateDataRows` then walks a parsed table column by column and sends each
 * cell through `Convert`, which picks a conversion by the column's attribute. A single cell that
 * can't be converted gives up the whole table, so no caller sees part of one.
 */
#include "data/api/master_document.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "data/api/master_document_reader.h"
#include "framework/numbers.h"

namespace brisquel {
namespace {

using Cell = MasterDocument::Cell;

// An empty cell counts as 0. Only a nested array or object, or a text that `ParseReal` refuses,
// gives nothing.
std::optional<double> ToNumber(const Cell& cell) {
    if (std::holds_alternative<std::monostate>(cell)) return 0;
    if (const auto* truth = std::get_if<bool>(&cell)) return *truth ? 1 : 0;
    if (const auto* integer = std::get_if<std::int64_t>(&cell)) return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&cell)) return *real;
    if (const auto* text = std::get_if<std::string>(&cell)) return ParseReal(*text);
    return std::nullopt;
}

std::optional<SqlValue> ToInteger(const Cell& cell) {
    const auto* text = std::get_if<std::string>(&cell);
    const std::optional<double> number = ToNumber(cell);
    // A text must pass `ParseInt` as well, while a real cell is rounded: 2.5 becomes 2 and 3.5
    // becomes 4.
    if (!number || (text && !ParseInt(*text))) return std::nullopt;

    const double rounded = std::nearbyint(*number);  // Halves go to the even neighbour.
    // Checked after rounding and before the cast: 2147483647.4 still fits, 2147483647.5 rounds up
    // to 2147483648 and is refused.
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

std::optional<SqlValue> ToReal(const Cell& cell) {
    const std::optional<double> number = ToNumber(cell);
    // The value stays a double, but must lie within the range of a float: 1e39 is refused.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return *number;
}

std::optional<SqlValue> ToText(const Cell& cell) {
    if (std::holds_alternative<std::monostate>(cell)) return "";
    if (const auto* truth = std::get_if<bool>(&cell)) return *truth ? "True" : "False";
    if (const auto* integer = std::get_if<std::int64_t>(&cell)) return fmt::to_string(*integer);
    if (const auto* real = std::get_if<double>(&cell)) return fmt::to_string(*real);
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    return std::nullopt;
}

}  // namespace

std::optional<MasterDocument> MasterDocument::Parse(std::string_view json, const Declarations& declarations) {
    return ReadMasterDocument(json, declarations);
}

std::optional<DataTable> MasterDocument::CreateDataRows(const Table& table, const TableColumns& columns) {
    // A slot indexes the columns, the positions and the cells of a row alike, so the table must
    // come with the columns it was read for.
    if (table.hasShortRow || table.positions.size() != columns.size()) return std::nullopt;
    DataTable rows(table.rows.size());
    for (std::size_t slot = 0; slot < columns.size(); ++slot) {
        const TableColumn& column = columns[slot];
        const Cell fallback = std::string(column.DefaultLiteral());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // The default is a text and takes the same conversion as a cell from the document.
            const Cell& cell = table.positions[slot] ? table.rows[row][slot] : fallback;
            std::optional<SqlValue> value = Convert(cell, column.Attribute());
            if (!value) return std::nullopt;
            rows[row].emplace(column.Name(), std::move(*value));
        }
    }
    return rows;
}

std::optional<SqlValue> MasterDocument::Convert(const Cell& cell, AttrType attribute) {
    if (attribute == AttrType::Text) return ToText(cell);
    return attribute == AttrType::Real ? ToReal(cell) : ToInteger(cell);
}

}  // namespace brisquel
