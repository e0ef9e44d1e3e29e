#pragma once

#include <string>
#include <string_view>

namespace mavu {

/// Every malformed sequence becomes one replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace mavu
