#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace brisquel::drive {

/// Ends the script, with the reason.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a script line, taken one after another. Each way of taking one throws `Failure` when it doesn't fit.
class Arguments {
public:
    /// Splits at blanks, except within double quotes. Elsewhere, `#` starts a comment.
    explicit Arguments(std::string_view line);

    std::size_t Remaining() const { return _words.size() - _next; }
    std::string Word();
    double Number();
    /// Not negative.
    double Seconds();
    Vec2 Point();
    /// The index of the word among the choices.
    int Choice(const std::vector<std::string_view>& choices);
    /// The parts of a word such as `A|B`.
    std::vector<std::string> Alternatives();
    void ExpectEnd() const;

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

}  // namespace brisquel::drive
