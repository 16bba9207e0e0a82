#include "data/api/master_document.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/numbers.h"

namespace brisquel {
namespace {

using Json = nlohmann::json;
using Cell = MasterDocument::Cell;

constexpr std::size_t FirstRowLine = 2;

Cell ReadCell(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_number()) return MasterDocument::Nested{};
    const bool isBeyond64Bits = value.is_number_unsigned() && value.get<std::int64_t>() < 0;
    if (value.is_number_float() || isBeyond64Bits) return value.get<double>();
    return value.get<std::int64_t>();
}

MasterDocument::Lines ReadLines(const Json& table) {
    MasterDocument::Lines lines;
    for (const Json& line : table) {
        std::vector<Cell>& cells = lines.emplace_back();
        if (!line.is_array()) continue;
        for (const Json& value : line) cells.push_back(ReadCell(value));
    }
    return lines;
}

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
    if (!number || (text && !ParseInt(*text))) return std::nullopt;

    const double rounded = std::nearbyint(*number);  // Halves go to the even neighbour.
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

std::optional<SqlValue> ToReal(const Cell& cell) {
    const std::optional<double> number = ToNumber(cell);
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

/// Where a column stands in the header; the header's size when it doesn't.
std::size_t PositionOf(const TableColumn& column, const std::vector<Cell>& header) {
    const auto namesColumn = [&](const Cell& cell) {
        const auto* name = std::get_if<std::string>(&cell);
        return name && *name == column.Name();
    };
    return std::ranges::find_if(header, namesColumn) - header.begin();
}

}  // namespace

std::optional<MasterDocument> MasterDocument::Parse(std::string_view json) {
    const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    const auto master = root.find("gameMaster");
    if (master == root.end() || !master->is_object()) return std::nullopt;

    MasterDocument document;
    for (const auto& [name, table] : master->items()) {
        if (table.is_array()) document.tables[name] = ReadLines(table);
    }
    return document;
}

std::optional<DataTable> MasterDocument::CreateDataRows(const Lines& lines, const TableColumns& columns) {
    if (lines.size() <= FirstRowLine) return DataTable();
    const std::vector<Cell>& header = lines.front();
    const auto cellRows = std::span(lines).subspan(FirstRowLine);
    if (std::ranges::any_of(cellRows, [&](const auto& cells) { return cells.size() < header.size(); }))
        return std::nullopt;

    DataTable rows(cellRows.size());
    for (const TableColumn& column : columns) {
        const std::size_t position = PositionOf(column, header);
        const Cell fallback = std::string(column.DefaultLiteral());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const Cell& cell = position < header.size() ? cellRows[row][position] : fallback;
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
