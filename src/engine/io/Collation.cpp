/*
 * Orders names by giving each byte a rank, then settles ties by length and at last by case.
 */
#include "engine/io/Collation.h"

#include <algorithm>

namespace mavu {
namespace {

int rank(unsigned char c) {
    if (c == '_') return 0;
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    const bool isSign = c < 0x80 && !(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z');
    return isSign ? 1 + c : 0x100 + c;
}

}  // namespace

int compareNames(std::string_view a, std::string_view b) {
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (rank(a[i]) != rank(b[i])) return rank(a[i]) < rank(b[i]) ? -1 : 1;
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    if (a == b) return 0;
    // Only case differs here, and capitals have the smaller codes, so the comparison is reversed:
    // "a" comes before "A".
    return a > b ? -1 : 1;
}

}  // namespace mavu
