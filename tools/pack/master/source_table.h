#pragma once

#include "data/database/data_table.h"
#include "pack/master/csv_file.h"

namespace brisquel::pack {

/// The rows of one master table, gathered from its CSV files and checked against the game's own declaration.
///
/// A file's first line names the columns that it gives; the others take their defaults, and without an `id` column
/// rows are numbered in order.
class SourceTable {
public:
    explicit SourceTable(TableColumns columns) : _columns(std::move(columns)) {}

    void AddRows(const CsvFile& file);
    /// Each line changes the row that has the same value in the file's first column, or else adds a row.
    void ApplyOverlay(const CsvFile& file);

    const TableColumns& Columns() const { return _columns; }
    const DataTable& Rows() const { return _rows; }
    /// "file:line" of the last line that gave the row with that value in the column, or else the table's first file;
    /// empty when no file has been read.
    std::string WhereIs(std::string_view column, const SqlValue& value) const;

private:
    void CheckHeader(const CsvFile& file);
    DataRow ReadLine(const CsvFile& file, const CsvLine& line) const;
    void Append(DataRow row, std::string origin);
    void CheckIsUnique(const DataRow& row, const CsvFile& file, const CsvLine& line) const;
    const TableColumn* FindColumn(std::string_view name) const;

    TableColumns _columns;
    DataTable _rows;
    std::vector<std::string> _origins;  ///< Of each row.
    std::string _firstFile;
};

}  // namespace brisquel::pack
