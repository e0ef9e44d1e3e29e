/*
 * Reads and sets the clock held in the shared world state, which must exist before any call
 * because the pointer is not checked.
 */
#include "engine/core/Time.h"

#include "engine/core/Internals.h"

namespace mavu::Time {

using detail::worldState;

float delta() { return worldState->clock.delta; }
float realDelta() { return worldState->clock.realDelta; }
double now() { return worldState->clock.now; }
double realNow() { return worldState->clock.realNow; }
int64_t frame() { return worldState->clock.frame; }
float scale() { return worldState->clock.scale; }
// NaN fails the comparison as well, so it is stored as 0 like a negative scale.
void setScale(float scale) { worldState->clock.scale = scale > 0 ? scale : 0; }
float fixedStep() { return worldState->clock.fixedStep; }
void setFixedStep(float seconds) { worldState->clock.fixedStep = seconds > 0 ? seconds : 0; }

}  // namespace mavu::Time
