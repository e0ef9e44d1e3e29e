/*
 * Fills a version 4 UUID pattern with random digits, where y becomes 8 to b to carry the variant.
 */
#include "engine/io/Guid.h"

#include <random>

namespace mavu {

std::string newGuid() {
    std::random_device source;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[source() % 16];
        if (digit == 'y') digit = "89ab"[source() % 4];
    }
    return guid;
}

}  // namespace mavu
