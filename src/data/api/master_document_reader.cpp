#include "data/api/master_document_reader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace brisquel {
namespace {

using Json = nlohmann::json;
using Cell = MasterDocument::Cell;

constexpr std::string_view MasterKey = "gameMaster";
constexpr std::size_t HeaderLine = 0;
constexpr std::size_t UnreadLine = 1;

/// The arrays and objects that matter, from the outside in. Whatever lies in any other is passed over.
enum class Place { Root, Master, Table, Header, Row };

/// What the parser reports, as it reads. The names of the handlers are the parser's.
class Reader {
public:
    explicit Reader(const MasterDocument::Declarations& declarations) : _declarations(declarations) {}

    std::optional<MasterDocument> Read(std::string_view json) {
        if (!Json::sax_parse(json, this) || !_hasMaster) return std::nullopt;
        return std::move(_document);
    }

    bool null() { return Value(std::monostate()); }
    bool boolean(bool value) { return Value(value); }
    bool number_integer(Json::number_integer_t value) { return Value(value); }
    bool number_unsigned(Json::number_unsigned_t value) {
        if (value > static_cast<Json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return Value(static_cast<double>(value));
        return Value(static_cast<std::int64_t>(value));
    }
    bool number_float(Json::number_float_t value, const std::string&) { return Value(value); }
    bool string(std::string& value) { return Value(value); }
    bool binary(Json::binary_t&) { return Value(MasterDocument::Nested()); }

    bool start_object(std::size_t) { return Open(false); }
    bool start_array(std::size_t) { return Open(true); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        if (_skippedDepth == 0) _key = name;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Container {
        Place place;
        /// The values met inside so far.
        std::size_t count = 0;
    };

    /// A scalar where a value stands. It becomes a cell only if it is kept.
    template <class Scalar>
    bool Value(Scalar&& scalar) {
        if (_skippedDepth > 0 || _open.empty()) return true;
        Container& in = _open.back();
        const std::size_t position = in.count++;
        switch (in.place) {
            case Place::Root:
                if (_key == MasterKey) StartMaster(false);
                break;
            case Place::Master: _document.tables.erase(_key); break;
            case Place::Table: TakeLineWithoutCells(position); break;
            case Place::Header:
                if constexpr (std::is_same_v<std::remove_cvref_t<Scalar>, std::string>) NameColumn(scalar, position);
                break;
            case Place::Row: KeepCell(position, scalar); break;
        }
        return true;
    }

    /// The start of an array or an object where a value stands.
    bool Open(bool isArray) {
        const std::optional<Place> place = PlaceOfOpened(isArray);
        if (place) {
            _open.push_back({*place});
        } else {
            ++_skippedDepth;
        }
        return true;
    }

    std::optional<Place> PlaceOfOpened(bool isArray) {
        if (_skippedDepth > 0) return std::nullopt;
        if (_open.empty()) return isArray ? std::nullopt : std::optional(Place::Root);
        Container& in = _open.back();
        const std::size_t position = in.count++;
        switch (in.place) {
            case Place::Root:
                if (_key != MasterKey) return std::nullopt;
                StartMaster(!isArray);
                return isArray ? std::nullopt : std::optional(Place::Master);
            case Place::Master: return StartTable(isArray) ? std::optional(Place::Table) : std::nullopt;
            case Place::Table:
                if (!isArray || position == UnreadLine) {
                    TakeLineWithoutCells(position);
                    return std::nullopt;
                }
                if (position != HeaderLine) _row.assign(_columns->size(), Cell{});
                _cursor = 0;
                return position == HeaderLine ? Place::Header : Place::Row;
            case Place::Header: return std::nullopt;
            case Place::Row: KeepCell(position, MasterDocument::Nested()); return std::nullopt;
        }
        return std::nullopt;
    }

    bool Close() {
        if (_skippedDepth > 0) {
            --_skippedDepth;
            return true;
        }
        const Container closed = _open.back();
        _open.pop_back();
        if (closed.place == Place::Header) FinishHeader(closed.count);
        if (closed.place == Place::Row) FinishRow(closed.count);
        return true;
    }

    /// A later member of the same name takes the place of an earlier one, as it would in a JSON object.
    void StartMaster(bool isObject) {
        _document = {};
        _hasMaster = isObject;
    }

    /// False for a table that isn't read: one that isn't declared, or isn't an array.
    bool StartTable(bool isArray) {
        _document.tables.erase(_key);
        const auto declared = _declarations.find(_key);
        if (!isArray || declared == _declarations.end()) return false;
        _columns = &declared->second;
        _table = &_document.tables[_key];
        _table->positions.assign(_columns->size(), std::nullopt);
        FinishHeader(0);
        return true;
    }

    void NameColumn(std::string_view name, std::size_t position) {
        for (std::size_t slot = 0; slot < _columns->size(); ++slot) {
            if (!_table->positions[slot] && (*_columns)[slot].Name() == name) _table->positions[slot] = position;
        }
    }

    /// Where the cells of the declared columns stand, in the order of the header.
    void FinishHeader(std::size_t width) {
        _width = width;
        _cellSlots.clear();
        for (std::size_t slot = 0; slot < _columns->size(); ++slot) {
            if (const auto position = _table->positions[slot]) _cellSlots.emplace_back(*position, slot);
        }
        std::ranges::sort(_cellSlots);
    }

    /// A line that is no array: the header without a name, the line that nothing reads, or a row without cells.
    void TakeLineWithoutCells(std::size_t position) {
        if (position == HeaderLine) return FinishHeader(0);
        if (position == UnreadLine) return;
        _row.assign(_columns->size(), Cell{});
        FinishRow(0);
    }

    // A text is copied, not taken: the parser's own buffer keeps the room of the longest text so far, and the copy
    // takes only its own.
    void KeepCell(std::size_t position, const auto& scalar) {
        while (_cursor < _cellSlots.size() && _cellSlots[_cursor].first < position) ++_cursor;
        if (_cursor < _cellSlots.size() && _cellSlots[_cursor].first == position)
            _row[_cellSlots[_cursor].second] = scalar;
    }

    // One short row spoils the table, so its rows need no keeping.
    void FinishRow(std::size_t width) {
        if (width < _width) {
            _table->hasShortRow = true;
            _table->rows = {};
        }
        if (!_table->hasShortRow) _table->rows.push_back(std::move(_row));
    }

    const MasterDocument::Declarations& _declarations;
    MasterDocument _document;
    bool _hasMaster = false;
    std::vector<Container> _open;
    /// How deep inside a passed-over array or object the parser is.
    std::size_t _skippedDepth = 0;
    std::string _key;

    MasterDocument::Table* _table = nullptr;
    const TableColumns* _columns = nullptr;
    std::size_t _width = 0;
    /// Header positions and the declared columns they hold.
    std::vector<std::pair<std::size_t, std::size_t>> _cellSlots;
    std::vector<Cell> _row;
    std::size_t _cursor = 0;
};

}  // namespace

std::optional<MasterDocument> ReadMasterDocument(std::string_view json,
                                                 const MasterDocument::Declarations& declarations) {
    return Reader(declarations).Read(json);
}

}  // namespace brisquel
