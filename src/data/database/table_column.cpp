/*
 * Moves values between the fields of a record and the database's value type, choosing the
 * conversion by the type of the field pointer. The same pointer type decides the SQL type, except
 * that the name "id" makes a column the key. A column holds pointers and views, not copies, so the
 * record and the literals must outlive it.
 */
#include "data/database/table_column.h"

#include <fmt/format.h>

#include "framework/numbers.h"

namespace brisquel {
namespace {

template <class Integer>
SqlValue ToSql(Integer value) {
    return std::int64_t{value};
}

// By way of its shortest text, so that 0.1f is stored as 0.1 and not as 0.10000000149.
SqlValue ToSql(float value) {
    return ParseReal(fmt::to_string(value)).value_or(0);
}

SqlValue ToSql(const std::string& value) {
    return value;
}

// Serves int, std::int64_t and bool; for float and std::string the plain overloads below win an
// equal match.
template <class Integer>
void FromSql(const SqlValue& value, Integer& field) {
    const auto* integer = std::get_if<std::int64_t>(&value);
    field = static_cast<Integer>(integer ? *integer : 0);
}

void FromSql(const SqlValue& value, float& field) {
    // Kinds aren't converted: an integer 3 gives 0, not 3. SQLite turns integers into reals as it
    // stores them in a REAL column, so such cells arrive as double.
    const auto* real = std::get_if<double>(&value);
    field = static_cast<float>(real ? *real : 0);
}

void FromSql(const SqlValue& value, std::string& field) {
    const auto* text = std::get_if<std::string>(&value);
    field = text ? *text : "";
}

}  // namespace

TableColumn::TableColumn(std::string_view name, FieldPointer field, std::string_view defaultLiteral)
    : _name(name), _field(field), _defaultLiteral(defaultLiteral) {}

AttrType TableColumn::Attribute() const {
    if (_name == "id") return AttrType::PrimaryKey;
    if (std::holds_alternative<float*>(_field)) return AttrType::Real;
    if (std::holds_alternative<std::string*>(_field)) return AttrType::Text;
    return AttrType::Integer;
}

std::string_view TableColumn::DefaultLiteral() const {
    return Attribute() == AttrType::PrimaryKey ? "1" : _defaultLiteral;
}

SqlValue TableColumn::Read() const {
    return std::visit([](const auto* field) { return ToSql(*field); }, _field);
}

// Const because only the record's field changes, not the column.
void TableColumn::Write(const SqlValue& value) const {
    std::visit([&](auto* field) { FromSql(value, *field); }, _field);
}

}  // namespace brisquel
