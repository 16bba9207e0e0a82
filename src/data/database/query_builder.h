#pragma once

#include "data/database/table_column.h"

/// The SQL texts that follow from a table's declaration. Only names from our own declarations are spliced in; values
/// are always bound.
namespace brisquel::QueryBuilder {

std::string CreateTableQuery(std::string_view table, const TableColumns& columns);
std::string AddColumnQuery(std::string_view table, const TableColumn& column);
/// A REPLACE statement with one parameter for each column.
std::string InsertDataQuery(std::string_view table, const TableColumns& columns);

}  // namespace brisquel::QueryBuilder
