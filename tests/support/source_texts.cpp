/*
 * Gathers the string literals of the source tree by scanning its headers and sources line by line.
 * Each line is judged on its own, so a literal is taken only if it closes on the line where it
 * opens. The scan runs at the first call, and later calls return the same list.
 */
#include "support/source_texts.h"

#include <filesystem>
#include <fstream>

namespace brisquel {
namespace {

/// Where the text or character that opens at `start` is closed.
std::size_t ClosingQuote(const std::string& line, std::size_t start) {
    // Without a closing quote the result is the line's size or one more, as a final backslash
    // skips two characters.
    std::size_t at = start + 1;
    while (at < line.size() && line[at] != line[start]) at += line[at] == '\\' ? 2 : 1;
    return at;
}

void ReadLine(const std::string& line, const std::string& file, std::vector<SourceText>& texts) {
    if (line.starts_with('#')) return;
    for (std::size_t at = 0; at < line.size() && line.compare(at, 2, "//") != 0; ++at) {
        // Character literals are skipped as well, so that a quote character within one doesn't
        // open a text.
        if (line[at] != '"' && line[at] != '\'') continue;
        const std::size_t end = ClosingQuote(line, at);
        if (line[at] == '"' && end < line.size())
            texts.push_back({line.substr(at + 1, end - at - 1), file, line.substr(0, at), line.substr(end + 1)});
        // Goes on behind the closing quote; where there was none, this ends the loop.
        at = end;
    }
}

std::vector<SourceText> ReadFolder(const std::filesystem::path& folder) {
    std::vector<SourceText> texts;
    for (const std::filesystem::path& path : std::filesystem::recursive_directory_iterator(folder)) {
        if (path.extension() != ".h" && path.extension() != ".cpp") continue;
        const std::string name = path.lexically_relative(folder);
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) ReadLine(line, name, texts);
    }
    return texts;
}

}  // namespace

const std::vector<SourceText>& SourceTexts() {
    static const std::vector<SourceText> texts = ReadFolder(BRISQUEL_SOURCE_FOLDER);
    return texts;
}

}  // namespace brisquel
