/*
 * Cuts a script line into words and hands them out in order, checking each as it is converted. The
 * constructor does all the splitting; the other methods that take an argument draw it through
 * Word, so a command has to call them in the order of its arguments.
 */
#include "arguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

#include <fmt/format.h>

namespace brisquel::drive {
namespace {

/// Far beyond any use, and small enough for every count of frames or clock ticks made from it.
constexpr double LargestNumber = 2e9;

}  // namespace

// Quotes may open anywhere in a word: a"b c"d becomes one word, ab cd, and a bare pair of quotes
// an empty one.
Arguments::Arguments(std::string_view line) {
    bool isQuoted = false;
    bool isInWord = false;
    for (const char letter : line) {
        if (letter == '#' && !isQuoted) break;
        // isspace is undefined for negative values, which the bytes of non-ASCII letters can have
        // as plain char.
        const bool separates = !isQuoted && std::isspace(static_cast<unsigned char>(letter));
        if (!separates && !isInWord) _words.emplace_back();
        isInWord = !separates;
        isQuoted ^= letter == '"';
        if (isInWord && letter != '"') _words.back() += letter;
    }
    if (isQuoted) throw Failure("a quote is not closed");
}

std::string Arguments::Word() {
    if (Remaining() == 0) throw Failure("an argument is missing");
    return _words[_next++];
}

double Arguments::Number() {
    const std::string word = Word();
    const char* end = word.data() + word.size();
    double number = 0;
    // from_chars accepts no leading plus, so it is skipped.
    const auto [stop, error] = std::from_chars(word.data() + word.starts_with('+'), end, number);
    // The comparison is negated so that it turns away NaN as well, which from_chars can parse.
    if (error != std::errc() || stop != end || !(std::abs(number) <= LargestNumber)) {
        throw Failure(fmt::format("'{}' is not a usable number", word));
    }
    return number;
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw Failure("a time can't be negative");
    return seconds;
}

Vec2 Arguments::Point() {
    // Taken in a statement of its own, because the order in which a call's arguments are evaluated
    // isn't fixed.
    const double x = Number();
    return Vec2(x, Number());
}

int Arguments::Choice(const std::vector<std::string_view>& choices) {
    const std::string word = Word();
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) throw Failure(fmt::format("'{}' is none of {}", word, fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

std::vector<std::string> Arguments::Alternatives() {
    std::vector<std::string> parts;
    // An empty word has no parts, and a closing bar adds none.
    std::istringstream word(Word());
    for (std::string part; std::getline(word, part, '|');) parts.push_back(part);
    return parts;
}

void Arguments::ExpectEnd() const {
    if (Remaining() > 0) throw Failure(fmt::format("'{}' is one argument too many", _words[_next]));
}

}  // namespace brisquel::drive
