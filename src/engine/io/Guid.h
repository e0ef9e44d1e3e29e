#pragma once

#include <string>

namespace mavu {

/// 8-4-4-4-12 lower-case hexadecimal digits. It does not come from the shared generator, whose seed may repeat.
std::string newGuid();

}  // namespace mavu
