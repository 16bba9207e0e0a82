/*
 * Gathers one table's rows from CSV files, as base rows or as an overlay on them. Each file goes
 * the same way: the header is checked, then each line is converted to typed cells, appended or
 * merged, and tested for duplicates. `_rows` and `_origins` run in parallel, so that a row can be
 * traced to the line that gave it last.
 */
#include "pack/master/source_table.h"

#include <algorithm>
#include <set>
#include <span>

#include <fmt/format.h>

#include "data/api/master_document.h"
#include "framework/linq_ext.h"

namespace brisquel::pack {
namespace {

/// The columns by which the game finds a row: a second row with the same value would never be seen.
constexpr const char* UniqueColumns[] = {"id", "keyword"};

// `CheckHeader` must have run before this, since a file without lines has no first one to skip.
std::span<const CsvLine> RowLines(const CsvFile& file) {
    return std::span(file.Lines()).subspan(1);
}

std::string Origin(const CsvFile& file, const CsvLine& line) {
    return fmt::format("{}:{}", file.Path().native(), line.number);
}

}  // namespace

void SourceTable::AddRows(const CsvFile& file) {
    CheckHeader(file);
    for (const CsvLine& line : RowLines(file)) {
        Append(ReadLine(file, line), Origin(file, line));
        // Tested after the append, since the check tells the row from its twins by its address in
        // `_rows`.
        CheckIsUnique(_rows.back(), file, line);
    }
}

void SourceTable::ApplyOverlay(const CsvFile& file) {
    CheckHeader(file);
    const std::string& key = file.Lines().front().cells.front();
    std::set<SqlValue> keysSeen;
    for (const CsvLine& line : RowLines(file)) {
        const DataRow changes = ReadLine(file, line);
        // Without this, a second line for the same row would silently overwrite the first.
        if (!keysSeen.insert(changes.at(key)).second) file.Refuse(line.number, fmt::format("repeated {}", key));

        DataRow* row =
            LinqExt::FirstOrNull(_rows, [&](const DataRow& base) { return base.at(key) == changes.at(key); });
        if (!row) {
            Append(changes, Origin(file, line));
            row = &_rows.back();
        }
        // Only the overlay's columns change: under the header `id,price`, the line `3,20` sets the
        // price of row 3 and leaves its other cells.
        for (const auto& [name, value] : changes) row->at(name) = value;
        // The pointer's distance from the first row is the row's index, which `_origins` shares.
        _origins[row - _rows.data()] = Origin(file, line);
        // An overlay keyed by one column can still give a row the `id` or `keyword` of another.
        CheckIsUnique(*row, file, line);
    }
}

std::string SourceTable::WhereIs(std::string_view column, const SqlValue& value) const {
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        const auto cell = _rows[index].find(std::string(column));
        if (cell != _rows[index].end() && cell->second == value) return _origins[index];
    }
    return _firstFile;
}

void SourceTable::CheckHeader(const CsvFile& file) {
    if (_firstFile.empty()) _firstFile = file.Path().native();
    if (file.Lines().empty()) file.Refuse(1, "the line of column names is missing");
    const auto& [number, names] = file.Lines().front();
    for (const std::string& name : names) {
        if (!FindColumn(name)) file.Refuse(number, fmt::format("unknown column '{}'", name));
        if (std::ranges::count(names, name) > 1) file.Refuse(number, fmt::format("repeated column '{}'", name));
    }
}

DataRow SourceTable::ReadLine(const CsvFile& file, const CsvLine& line) const {
    const std::vector<std::string>& names = file.Lines().front().cells;
    if (line.cells.size() != names.size()) {
        file.Refuse(line.number, fmt::format("{} cells for {} columns", line.cells.size(), names.size()));
    }
    DataRow row;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // `FindColumn` can't give null here, because `CheckHeader` has refused unknown names.
        const auto value = MasterDocument::Convert(line.cells[index], FindColumn(names[index])->Attribute());
        if (!value)
            file.Refuse(line.number, fmt::format("bad cell '{}' in column '{}'", line.cells[index], names[index]));
        row[names[index]] = *value;
    }
    return row;
}

void SourceTable::Append(DataRow row, std::string origin) {
    _origins.push_back(std::move(origin));
    // Goes before the defaults, which would otherwise fill an `id` column with the same value in
    // each row. Numbers go on from the last row's, so 7 is followed by 8. Even a table without
    // that column gets the value, as the next row counts on from it; the documents list declared
    // columns only.
    row.try_emplace("id", _rows.empty() ? 1 : std::get<std::int64_t>(_rows.back().at("id")) + 1);
    for (const TableColumn& column : _columns) {
        const auto fallback = MasterDocument::Convert(std::string(column.DefaultLiteral()), column.Attribute());
        row.try_emplace(std::string(column.Name()), fallback.value());
    }
    _rows.push_back(std::move(row));
}

void SourceTable::CheckIsUnique(const DataRow& row, const CsvFile& file, const CsvLine& line) const {
    for (const char* name : UniqueColumns) {
        const auto isTwin = [&](const DataRow& other) { return &other != &row && other.at(name) == row.at(name); };
        // The column is looked up first: `at` would throw for a table without `keyword`.
        if (FindColumn(name) && std::ranges::any_of(_rows, isTwin))
            file.Refuse(line.number, fmt::format("repeated {}", name));
    }
}

const TableColumn* SourceTable::FindColumn(std::string_view name) const {
    return LinqExt::FirstOrNull(_columns, [&](const TableColumn& column) { return column.Name() == name; });
}

}  // namespace brisquel::pack
