#pragma once

#include "engine/core/Data.h"
#include "engine/math/Math.h"

#include <string>

namespace mavu {

/// Ends the script at the present line.
[[noreturn]] void failCommand(const std::string& problem);

/// The rest of a command's line, read from the left. What is missing or malformed fails the command.
class Arguments {
public:
    /// Drops the comment: a "#" at the start of a word and outside double quotes.
    explicit Arguments(std::string_view line);

    bool empty() const { return rest_.empty(); }
    /// Up to the next blank outside double quotes, without the quotes.
    std::string word();
    std::string word(std::string_view fallback) { return empty() ? std::string(fallback) : word(); }
    float number();
    float number(float fallback) { return empty() ? fallback : number(); }
    /// "1,2" or "1,2,0.5".
    std::vector<float> numbers(size_t least, size_t most);
    /// All that is left, as written, or unquoted if it is one JSON string.
    std::string text();
    /// One value, which may hold blanks.
    Data json();

private:
    std::string rest_;
};

/// The numbers of "1,2,3"; none if it is anything else.
std::vector<float> parseNumbers(std::string_view text);

}  // namespace mavu
