/*
 * Checks ranges and seeds generators for the templates.
 */
#include "foundation/helpers/ArrayTools.h"

#include "engine/core/Log.h"

namespace mavu {

bool ArrayTools::holds(size_t length, int start, int count) {
    // Negatives are refused first, as the casts would make them huge.
    return !FAILED_IF(start < 0 || count < 0 || size_t(start) + size_t(count) > length, start, count, length);
}

std::minstd_rand ArrayTools::ownGenerator() { return std::minstd_rand(std::random_device()()); }

}  // namespace mavu
