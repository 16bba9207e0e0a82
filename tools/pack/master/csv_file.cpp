/*
 * Reads a whole CSV file into lines of cells, stopping at the first fault with an error that gives
 * file and line. The constructor splits at line breaks, drops blank and comment lines, and passes
 * the rest to `SplitLine`, which eats its text from the front, one cell at a time.
 */
#include "pack/master/csv_file.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "data/api/scramble.h"
#include "engine/io/files.h"
#include "framework/kd_text_util.h"

namespace brisquel::pack {
namespace {

std::string_view Trim(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ') || text.ends_with('\r')) text.remove_suffix(1);
    return text;
}

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Takes what follows an opening quote, up to the closing one; nothing when there is none.
std::optional<std::string> TakeQuoted(std::string_view& text) {
    std::string cell;
    while (!text.empty()) {
        // The doubled quote goes first: tested after the single one, `a""b"` would end at `a`
        // instead of giving `a"b`.
        if (Skip(text, "\"\"")) {
            cell += '"';
        } else if (Skip(text, "\\n")) {
            cell += '\n';
        } else if (Skip(text, "\"")) {
            return cell;
        } else {
            cell += text.front();
            text.remove_prefix(1);
        }
    }
    return std::nullopt;
}

// Leaves the comma in `text`, for `SplitLine` to see that another cell follows.
std::string TakePlain(std::string_view& text) {
    const std::string_view cell = text.substr(0, text.find(','));
    text.remove_prefix(cell.size());
    return std::string(Trim(cell));
}

}  // namespace

CsvFile::CsvFile(std::filesystem::path path) : _path(std::move(path)) {
    const std::optional<std::string> content = ReadFile(_path);
    if (!content) Refuse(1, "the file can't be read");

    int number = 0;
    for (const std::string& line : KDUtil::Split(*content, '\n')) {
        // Skipped lines count too, so that the numbers match the file.
        ++number;
        // Called for its check alone; the result is dropped.
        if (!Scramble(line, 0)) Refuse(number, "the text is not UTF-8");
        const std::string_view text = Trim(line);
        if (!text.empty() && !text.starts_with('#')) _lines.push_back(SplitLine(number, text));
    }
}

void CsvFile::Refuse(int lineNumber, const std::string& reason) const {
    throw std::runtime_error(fmt::format("{}:{}: error: {}", _path.native(), lineNumber, reason));
}

// `a, "b,c" ,` gives three cells, `a`, `b,c` and an empty one, since each comma leads to one more
// round.
CsvLine CsvFile::SplitLine(int number, std::string_view text) const {
    CsvLine line{.number = number};
    do {
        text = Trim(text);
        const std::optional<std::string> cell = Skip(text, "\"") ? TakeQuoted(text) : TakePlain(text);
        if (!cell) Refuse(number, "a quote is not closed");
        line.cells.push_back(*cell);
        text = Trim(text);
    } while (Skip(text, ","));
    // A plain cell runs up to a comma or the end, so something else can be left only after a
    // quoted one.
    if (!text.empty()) Refuse(number, "a comma must follow a closing quote");
    return line;
}

}  // namespace brisquel::pack
