/*
 * Draws numbers and points from one shared generator, seeded from the system on first use, so that
 * every draw advances the same sequence.
 */
#include "engine/math/Random.h"

#include <random>

namespace mavu::Random {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

template <class V>
V insideUnit(int axes) {
    V point;
    do {
        // Points outside the circle or sphere are redrawn, which keeps the spread even but makes
        // the number of draws vary.
        for (int i = 0; i < axes; ++i) point[i] = range(-1.f, 1.f);
    } while (point.sqrLength() > 1);
    return point;
}

}  // namespace

void seed(uint32_t value) { generator().seed(value); }

// The distribution includes its upper bound, hence max - 1: range(0, 3) gives 0, 1 or 2.
int range(int min, int max) { return max <= min ? min : std::uniform_int_distribution(min, max - 1)(generator()); }

float range(float min, float max) {
    // 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
    float t = float(generator()() >> 8) / float(0xFFFFFF);
    return clamp(min + (max - min) * t, std::min(min, max), std::max(min, max));
}

Vector2 insideUnitCircle() { return insideUnit<Vector2>(2); }

Vector3 insideUnitSphere() { return insideUnit<Vector3>(3); }

Vector3 onUnitSphere() {
    // An evenly drawn z gives equal areas of the sphere equal chances.
    float z = range(-1.f, 1.f), turn = range(0.f, 2 * Pi), radius = std::sqrt(1 - z * z);
    return {radius * std::cos(turn), radius * std::sin(turn), z};
}

}  // namespace mavu::Random
