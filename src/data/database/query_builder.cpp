/*
 * Turns a table's declared columns into the text of its CREATE, ALTER and REPLACE statements.
 * Creating and adding share one definition of a column, so a column comes out the same whether its
 * table is new or extended.
 */
#include "data/database/query_builder.h"

#include <fmt/format.h>

namespace brisquel::QueryBuilder {
namespace {

std::string_view AttributeText(AttrType attribute) {
    switch (attribute) {
        case AttrType::PrimaryKey: return "INTEGER PRIMARY KEY NOT NULL";
        case AttrType::Integer: return "INTEGER NOT NULL";
        case AttrType::Real: return "REAL NOT NULL";
        case AttrType::Text: break;
    }
    return "TEXT NOT NULL";
}

std::string Definition(const TableColumn& column) {
    std::string definition = fmt::format("{} {}", column.Name(), AttributeText(column.Attribute()));
    // SQLite refuses to add a NOT NULL column that has no default, since the rows already stored
    // would have no value for it.
    if (column.Attribute() != AttrType::PrimaryKey) definition += fmt::format(" DEFAULT {}", column.DefaultLiteral());
    return definition;
}

}  // namespace

std::string CreateTableQuery(std::string_view table, const TableColumns& columns) {
    std::vector<std::string> definitions;
    for (const TableColumn& column : columns) definitions.push_back(Definition(column));
    return fmt::format("CREATE TABLE {} ( {} );", table, fmt::join(definitions, ", "));
}

std::string AddColumnQuery(std::string_view table, const TableColumn& column) {
    return fmt::format("ALTER TABLE {} ADD COLUMN {}", table, Definition(column));
}

std::string InsertDataQuery(std::string_view table, const TableColumns& columns) {
    std::vector<std::string_view> names;
    for (const TableColumn& column : columns) names.push_back(column.Name());
    // One mark for each name, in the same order: three columns give "?,?,?", which take parameters
    // 1 to 3.
    const std::vector<char> marks(columns.size(), '?');
    return fmt::format("REPLACE INTO {} ({}) VALUES ({});", table, fmt::join(names, ","), fmt::join(marks, ","));
}

}  // namespace brisquel::QueryBuilder
