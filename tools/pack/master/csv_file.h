#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brisquel::pack {

struct CsvLine {
    int number = 0;
    std::vector<std::string> cells;
};

/// The lines of a CSV file, without those that are blank or start with `#`. Spaces around a cell are dropped. A cell in
/// double quotes may hold commas, `""` for a quote and `\n` for a line break.
class CsvFile {
public:
    explicit CsvFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return _path; }
    const std::vector<CsvLine>& Lines() const { return _lines; }
    /// Throws an error that names this file and the line.
    [[noreturn]] void Refuse(int lineNumber, const std::string& reason) const;

private:
    CsvLine SplitLine(int number, std::string_view text) const;

    std::filesystem::path _path;
    std::vector<CsvLine> _lines;
};

}  // namespace brisquel::pack
