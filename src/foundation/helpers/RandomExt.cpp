/*
 * Picks an index by subtracting weights from one random draw: with weights {2, 3}, a draw of 3
 * leaves 1 after the first and gives index 1.
 */
#include "foundation/helpers/RandomExt.h"

#include <climits>
#include <numeric>

namespace mavu {

int RandomExt<void>::weightedChoice(const std::vector<int>& nWeights) {
    const int64_t sum = std::accumulate(nWeights.begin(), nWeights.end(), int64_t{0});
    int64_t rest = Random::range(0, static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX)));
    for (size_t i = 0; i < nWeights.size(); rest -= nWeights[i++])
        if (rest < nWeights[i]) return static_cast<int>(i);
    return 0;
}

}  // namespace mavu
