/*
 * Turns numbers, vectors and colours into text and reads numbers back. Numbers are formatted from
 * their shortest decimal text by patterns such as 0.00 or #.#; short codes like f2 are rewritten
 * as patterns first. `formatText` fills numbered places in a text and uses the same patterns for
 * numeric values.
 */
#include "engine/core/Format.h"

#include <charconv>

#include "engine/core/Strings.h"

namespace mavu {
namespace {

template <class T>
std::optional<T> parseNumber(std::string_view text) {
    // Blanks around the number and a leading plus, which `from_chars` refuses, are allowed;
    // anything else left over gives nullopt, as do inf and nan.
    text = trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(double(value))
               ? std::optional(value)
               : std::nullopt;
}

/// "f2" and "P0" as the patterns that they stand for.
std::string asPattern(std::string_view format) {
    const bool percent = format[0] == 'p' || format[0] == 'P';
    // A letter alone means two decimals: "f" becomes 0.00, "P0" becomes 0.% and "f3" becomes
    // 0.000. If no number follows the letter, the format is taken as a pattern already. `format`
    // must not be empty.
    const auto decimals = format.size() == 1 ? 2 : parseInt(format.substr(1));
    if (!(percent || format[0] == 'f' || format[0] == 'F') || !decimals) return std::string(format);
    return "0." + std::string(clampInt(*decimals, 0, 15), '0') + (percent ? "%" : "");
}

/// Works from the shortest decimal form, so that 1.005f rounds as it reads.
std::string applyFormat(const std::string& shortest, std::string_view format) {
    const auto value = parseNumber<double>(shortest);
    if (format.empty() || !value) return shortest;
    const auto sections = split(asPattern(format), ';');
    // A second section after the semicolon serves negative numbers and brings its own sign, so no
    // minus is added.
    const bool ownSign = *value < 0 && sections.size() > 1;
    const std::string& pattern = sections[ownSign];
    const size_t first = pattern.find_first_of("0#."), end = pattern.find_last_of("0#.") + 1;
    if (first == pattern.npos) return pattern;

    const auto places = split(std::string_view(pattern).substr(first, end - first), '.');
    const std::string fraction = places.size() > 1 ? places[1] : "";
    const double scale = std::pow(10., fraction.size() + (contains(pattern, "%") ? 2 : 0));
    // The tiny factor makes up for binary error: 1.005 * 100 comes out just below 100.5 and would
    // round to 100, but is lifted over the half and gives 101.
    const double units = std::round(std::abs(*value) * scale * (1 + 1e-15));
    // A negative number that rounds to zero uses the first section: -0.001 with 0.00;(0.00) gives
    // 0.00. The call with "0" is not negative, so it goes no deeper.
    if (units == 0 && ownSign) return applyFormat("0", format);

    // Pads with zeros so that the fraction can be cut off the end: 0.05 with 0.00 has 5 units,
    // becomes 005 and splits into 0 and 05.
    std::string digits =
        fmt::format("{:0{}.0f}", units, std::max<size_t>(1, std::ranges::count(places[0], '0') + fraction.size()));
    std::string decimals = digits.substr(digits.size() - fraction.size());
    digits.resize(digits.size() - fraction.size());
    while (decimals.ends_with('0') && fraction[decimals.size() - 1] == '#') decimals.pop_back();
    return concat(*value < 0 && !ownSign && units > 0 ? "-" : "", pattern.substr(0, first), digits,
                  decimals.empty() ? "" : ".", decimals, pattern.substr(end));
}

}  // namespace

std::string formatNumber(float value, std::string_view format) { return applyFormat(toText(value), format); }

std::string toText(Vector2 v) { return fmt::format("({}, {})", v.x, v.y); }
std::string toText(Vector3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
std::string toText(Vector4 v) { return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w); }
std::string toText(Quaternion q) { return toText(Vector4{q.x, q.y, q.z, q.w}); }
std::string toText(Color c) { return "RGBA" + toText(Vector4{c.r, c.g, c.b, c.a}); }
std::string toText(Rect r) { return fmt::format("(x:{}, y:{}, width:{}, height:{})", r.x, r.y, r.width, r.height); }

std::string detail::formatText(std::string_view pattern, std::span<const FormatValue> values) {
    std::string result;
    while (!pattern.empty()) {
        const size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
        const std::string_view place = close == pattern.npos ? "" : pattern.substr(1, close - 1);
        const size_t colon = place.find(':');
        const auto index = parseInt(place.substr(0, colon));
        // A brace that opens no valid place is copied alone and the scan goes on right behind it,
        // so in "{a {0}" the inner place is still filled. A negative index turns huge in the cast
        // and is refused as well.
        if (!index || size_t(*index) >= values.size()) {
            result += pattern[0];
            pattern.remove_prefix(1);
            continue;
        }
        const FormatValue& value = values[*index];
        result += value.isNumber && colon != place.npos ? applyFormat(value.text, place.substr(colon + 1)) : value.text;
        pattern.remove_prefix(close + 1);
    }
    return result;
}

std::optional<int> parseInt(std::string_view text) { return parseNumber<int>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseNumber<float>(text); }

}  // namespace mavu
