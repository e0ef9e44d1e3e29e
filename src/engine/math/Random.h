#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

/// The shared generator. Main thread only.
namespace mavu::Random {

void seed(uint32_t value);
/// In [min, max); `min` for an empty range.
int range(int min, int max);
/// In [min, max].
float range(float min, float max);
inline float value() { return range(0.f, 1.f); }
Vector2 insideUnitCircle();
Vector3 insideUnitSphere();
Vector3 onUnitSphere();

}  // namespace mavu::Random
