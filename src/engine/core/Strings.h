#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mavu {

inline bool contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view trim(std::string_view text);
/// ASCII letters only.
std::string toLower(std::string_view text);

}  // namespace mavu
