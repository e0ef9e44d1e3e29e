#pragma once

#include <cmath>

#include "engine/core/Log.h"

namespace mavu::Lumbrix::Utils {

/// Counting that wraps round.
struct MathUtil {
    static int IncrementIntLoop(int valueToIncrement, int minValueInclusive, int maxValueExclusive) {
        return valueToIncrement + 1 >= maxValueExclusive ? minValueInclusive : valueToIncrement + 1;
    }

    static int DecrementIntLoop(int valueToDecrement, int minValueInclusive, int maxValueExclusive) {
        return valueToDecrement - 1 < minValueInclusive ? maxValueExclusive - 1 : valueToDecrement - 1;
    }

    /// Into [min, max], by as few whole ranges as it takes. An empty range gives `min`.
    static float LoopValue(float value, float min, float max) {
        const float range = max - min;
        if (failedIf(range < 0, "max must be greater than min") || range == 0) return min;
        if (value < min) return value + std::ceil((min - value) / range) * range;
        return value > max ? value - std::ceil((value - max) / range) * range : value;
    }
};

}  // namespace mavu::Lumbrix::Utils
