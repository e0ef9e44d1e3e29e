#pragma once

#include "figure/Figure.h"

namespace mavu::sculpt {

/// Saves the icon of every pose, hand, animation, hair and face part of a figure.
void saveIcons(const Figure& figure, const std::filesystem::path& folder);
Picture bustOf(const Figure& figure);
/// Saves the icon of every pair pose.
void savePairIcons(const Figure& first, const Figure& second, const std::filesystem::path& folder);
/// Saves the pictures by which the launcher shows the two figures and the pair.
void saveCovers(const Figure& male, const Figure& female, const std::filesystem::path& folder);

/// Saves the contact sheets by which a change to the content is judged; their names start with `prefix`.
void saveSheets(const Figure& figure, const std::string& prefix);
void savePairSheet(const Figure& first, const Figure& second, const std::filesystem::path& file);

}  // namespace mavu::sculpt
