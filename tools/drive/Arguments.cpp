/*
 * Takes one script line apart from left to right. The constructor cuts off the comment, and each
 * reader then removes its piece from the front of rest_ and trims what is left, so the next reader
 * starts at its own first character. The readers build on one another: number() asks numbers(),
 * which asks word(), and a quoted text() goes through json(). Whatever fails a check here leaves
 * by the exception of failCommand.
 */
#include "tools/drive/Arguments.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace mavu {
namespace {

/// The index of the first character outside double quotes that `stops` accepts, or the length.
template <class Test>
size_t scanUnquoted(std::string_view text, Test stops) {
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash counts as an escape only inside quotes, where the character after it is
        // skipped, so \" does not end the quoted part.
        if (text[i] == '"')
            quoted = !quoted;
        else if (quoted && text[i] == '\\')
            ++i;
        else if (!quoted && stops(i))
            return i;
    }
    return text.size();
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void failCommand(const std::string& problem) { throw std::runtime_error(problem); }

std::vector<float> parseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& piece : split(text, ',')) {
        const auto number = parseFloat(piece);
        // One bad or infinite piece voids the whole list, which numbers() then reports as a wrong
        // count.
        if (!number || !std::isfinite(*number)) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

Arguments::Arguments(std::string_view line) {
    const size_t comment =
        scanUnquoted(line, [&](size_t i) { return line[i] == '#' && (i == 0 || isBlank(line[i - 1])); });
    rest_ = trim(line.substr(0, comment));
}

std::string Arguments::word() {
    if (empty()) failCommand("an argument is missing");
    const size_t end = scanUnquoted(rest_, [&](size_t i) { return isBlank(rest_[i]); });
    // Quotes go wherever they stand: a"b c"d is the single word ab cd.
    const std::string word = replaceAll(rest_.substr(0, end), "\"", "");
    rest_ = std::string(trim(rest_.substr(end)));
    return word;
}

float Arguments::number() { return numbers(1, 1).front(); }

std::vector<float> Arguments::numbers(size_t least, size_t most) {
    const std::string text = word();
    const auto numbers = parseNumbers(text);
    if (numbers.size() < least || numbers.size() > most)
        failCommand(concat(text, " is not ", least == 1 ? "a number" : concat(least, " numbers with commas between")));
    return numbers;
}

std::string Arguments::text() {
    const bool quoted = rest_.starts_with('"') && rest_.ends_with('"');
    return quoted ? json().asText() : std::exchange(rest_, {});
}

Data Arguments::json() {
    int depth = 0;
    const size_t end = scanUnquoted(rest_, [&](size_t i) {
        // Brackets inside strings do not reach this test, so they cannot upset the depth. In {"a":
        // [1, 2]} x the blanks within the braces are passed over at depth 1 or 2, and the value
        // ends at the blank before x.
        depth += (rest_[i] == '{' || rest_[i] == '[') - (rest_[i] == '}' || rest_[i] == ']');
        return depth == 0 && isBlank(rest_[i]);
    });
    Data value = Data::parseJson(rest_.substr(0, end));
    rest_ = std::string(trim(rest_.substr(end)));
    return value;
}

}  // namespace mavu
