#pragma once

#include <string_view>

namespace mavu {

/// The one order of names, the same in every locale: "_", other signs, digits, letters regardless of case, then
/// everything else by code point. Names that differ only in case have the lower case first. Gives -1, 0 or 1.
int compareNames(std::string_view a, std::string_view b);

inline bool nameBefore(std::string_view a, std::string_view b) { return compareNames(a, b) < 0; }

}  // namespace mavu
