#pragma once

#include "engine/core/Data.h"

namespace mavu {

/// Whether a value is what a script expects. Numbers may differ by the tolerance, an expected map may leave keys out,
/// and a list may stand for a map's values in order: [1,2,3] for a vector.
bool matches(const Data& actual, const Data& expected, double tolerance);

}  // namespace mavu
