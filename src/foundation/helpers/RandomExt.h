#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace mavu {

/// Choices by the engine's generator. A choice from nothing is logged and gives T's default value.
template <class T = void>
struct RandomExt;

template <>
struct RandomExt<void> {
    /// An index, with a chance in proportion to its weight; 0 when no weight is positive.
    static int weightedChoice(const std::vector<int>& nWeights);

    template <class T, class Weigh>
    static int weightedChoiceIndex(const std::vector<T>& list, Weigh func) {
        std::vector<int> weights;
        for (const T& element : list) weights.push_back(func(element));
        return weightedChoice(weights);
    }
    template <class T, class Weigh>
    static T weightedChoice(const std::vector<T>& list, Weigh func) {
        return FAILED_IF(list.empty()) ? T{} : list[weightedChoiceIndex(list, func)];
    }
};

template <class T>
struct RandomExt {
    static bool splitChance() { return chance(1, 2); }
    static bool chance(int nProbabilityFactor, int nProbabilitySpace) {
        return Random::range(0, nProbabilitySpace) < nProbabilityFactor;
    }

    static T choice(std::span<const T> array) {
        return FAILED_IF(array.empty()) ? T{} : array[Random::range(0, static_cast<int>(array.size()))];
    }
    static T weightedChoice(std::span<const T> array, std::vector<int> nWeights) {
        if (FAILED_IF(array.empty()) || FAILED_IF(nWeights.size() < array.size())) return {};
        nWeights.resize(array.size());
        return array[RandomExt<>::weightedChoice(nWeights)];
    }

    static std::vector<T> shuffle(std::span<const T> array) {
        std::vector<T> list(array.begin(), array.end());
        return shuffle(list);
    }
    /// Draws the elements out of `list`, which is left empty.
    static std::vector<T> shuffle(std::vector<T>& list) {
        std::vector<T> result;
        while (!list.empty()) {
            const auto drawn = list.begin() + Random::range(0, static_cast<int>(list.size()));
            result.push_back(std::move(*drawn));
            list.erase(drawn);
        }
        return result;
    }
};

}  // namespace mavu
