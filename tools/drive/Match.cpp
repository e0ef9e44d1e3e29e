/*
 * Compares two Data values by recursion, with the expected side choosing the rule and the same
 * tolerance handed down to every level.
 */
#include "tools/drive/Match.h"

namespace mavu {

bool matches(const Data& actual, const Data& expected, double tolerance) {
    if (actual.isNumber() && expected.isNumber()) return std::abs(actual.asDouble() - expected.asDouble()) <= tolerance;
    if (actual.isMap() && expected.isMap())
        return std::ranges::all_of(expected.entries(), [&](const Data::Entry& entry) {
            return actual.has(entry.key) && matches(actual[entry.key], entry.value, tolerance);
        });
    // From here on a list is expected and a list or map is given. Sizes must agree: [1,2] does not
    // match a vector of three.
    if (!expected.isList() || !(actual.isList() || actual.isMap())) return actual == expected;

    if (actual.size() != expected.size()) return false;
    for (size_t i = 0; i < expected.size(); ++i)
        if (!matches(actual.isMap() ? actual.entries()[i].value : actual[i], expected[i], tolerance)) return false;
    return true;
}

}  // namespace mavu
