/*
 * Turns a distance and a velocity into seconds for an animated value: 10 units at 4 a second take
 * 2.5.
 */
#include "tween/TweenProperty.h"

#include "engine/core/Log.h"

namespace mavu {

float TweenProperty::getTime(float) {
    Log::error("//implement...");
    return 0;
}

float TweenProperty::timeFor(float distance, float velocity) {
    return FAILED_IF(velocity <= 0, velocity) ? 0 : distance / velocity;
}

}  // namespace mavu
