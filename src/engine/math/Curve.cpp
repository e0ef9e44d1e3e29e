/*
 * Evaluates a curve by finding the two keys around a time and blending their values and tangents
 * with a cubic.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace mavu {

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;
    const Key &a = next[-1], &b = *next;
    // span can't be 0: a.time <= time < b.time, even where two keys share a time.
    float span = b.time - a.time, t = (time - a.time) / span, u = 1 - t;
    return u * u * ((1 + 2 * t) * a.value + t * span * a.outTangent) +
           t * t * ((3 - 2 * t) * b.value - u * span * b.inTangent);
}

}  // namespace mavu
