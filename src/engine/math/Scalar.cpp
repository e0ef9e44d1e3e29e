/*
 * Wraps angles and steps or eases single floats towards a target.
 */
#include "engine/math/Scalar.h"

#include "engine/math/Vector.h"

namespace mavu {

// The clamp catches rounding, so length itself can come out; -30 with a length of 360 gives 330.
float repeat(float v, float length) { return length == 0 ? 0 : clamp(v - std::floor(v / length) * length, 0, length); }

float deltaAngle(float from, float to) {
    // From 350 to 10 is -340, wrapped to 20; from 10 to 350 is 340, taken as -20.
    float delta = repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float moveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + sign(target - current) * maxStep;
}

float smoothDamp(float current, float target, float& velocity, float time, float dt) {
    Vector2 wide{velocity, 0};
    float result = smoothDamp(Vector2{current, 0}, Vector2{target, 0}, wide, time, dt).x;
    velocity = wide.x;
    return result;
}

}  // namespace mavu
