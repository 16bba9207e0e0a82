#pragma once

#include <string>
#include <string_view>

namespace brisquel {

/// Texts by keyword, from the table `word`.
class WordService {
public:
    /// Empty for a missing keyword.
    std::string GetWord(std::string_view key) const;
};

}  // namespace brisquel
