#pragma once

#include <string>

namespace mavu::brushes {

/// Writes every tip and grain as a white PNG whose alpha is its shape.
void writeTips(const std::string& folder);

}  // namespace mavu::brushes
