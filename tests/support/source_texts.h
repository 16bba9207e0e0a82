#pragma once

#include <string>
#include <vector>

namespace brisquel {

/// A string literal in the game's source code.
struct SourceText {
    std::string text;
    /// From `src/`.
    std::string file;
    /// What stands on its line before and after it.
    std::string before;
    std::string after;
};

/// Those of every file in `src/`, outside comments and `#include` lines.
const std::vector<SourceText>& SourceTexts();

}  // namespace brisquel
