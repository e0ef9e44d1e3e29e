#pragma once

#include <vector>

namespace mavu {

/// Hermite keys in time order, clamped outside their range.
struct Curve {
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };
    std::vector<Key> keys;

    /// 0 without keys.
    float evaluate(float time) const;
};

}  // namespace mavu
