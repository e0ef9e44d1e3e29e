#pragma once

#include "engine/math/Math.h"

#include <cstdint>

union SDL_Event;

namespace mavu {

/// Opens the accelerometer and the gyroscope, where the device has them, and passes their readings to `InputFeed`.
class Sensors {
public:
    Sensors();
    void feed(const SDL_Event& event);

private:
    Quaternion attitude_;  ///< Summed up from the rates of turn.
    std::uint32_t lastTurnMs_ = 0;
};

}  // namespace mavu
