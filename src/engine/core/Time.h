#pragma once

#include <cstdint>

/// The clocks. They move only when the world steps, so both deltas are constant within a frame.
namespace mavu::Time {

/// Scaled seconds; the fixed step while fixed steps run.
float delta();
float realDelta();
double now();
double realNow();
int64_t frame();

float scale();
void setScale(float scale);
/// In scaled seconds; 0.02 at first.
float fixedStep();
void setFixedStep(float seconds);

}  // namespace mavu::Time
