#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brisquel {

/// A value as the database holds it: null, an integer, a real number, or the bytes of a text or blob.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

enum class AttrType { PrimaryKey, Integer, Real, Text };

/// One column of a table, tied to the field of one record. A record's `Columns()` is the only declaration of its
/// table: SQL, binding and conversion all come from it. Stored tables are extended by position, so a new column goes
/// at the end.
class TableColumn {
public:
    using FieldPointer = std::variant<int*, std::int64_t*, bool*, float*, std::string*>;

    /// The column named "id" is the primary key.
    TableColumn(std::string_view name, FieldPointer field, std::string_view defaultLiteral = "0");

    std::string_view Name() const { return _name; }
    AttrType Attribute() const;
    std::string_view DefaultLiteral() const;

    SqlValue Read() const;
    /// A value of the wrong kind gives the field its zero.
    void Write(const SqlValue& value) const;

private:
    std::string_view _name;
    FieldPointer _field;
    std::string_view _defaultLiteral;
};

using TableColumns = std::vector<TableColumn>;

}  // namespace brisquel
