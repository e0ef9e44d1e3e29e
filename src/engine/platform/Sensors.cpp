/*
 * Opens the motion sensors and turns their events into an acceleration and an attitude for the
 * input.
 */
#include "engine/platform/Sensors.h"

#include "engine/input/InputFeed.h"

#include <SDL.h>

namespace mavu {

Sensors::Sensors() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        const SDL_SensorType type = SDL_SensorGetDeviceType(index);
        if (type == SDL_SENSOR_ACCEL || type == SDL_SENSOR_GYRO) SDL_SensorOpen(index);  // SDL closes it on quitting.
    }
}

void Sensors::feed(const SDL_Event& event) {
    const SDL_SensorEvent& reading = event.sensor;
    const Vector3 value(reading.data[0], reading.data[1], reading.data[2]);
    // SDL reports +9.8 upwards at rest, which becomes -1: gravity in units of g.
    if (SDL_SensorGetType(SDL_SensorFromInstanceID(reading.which)) == SDL_SENSOR_ACCEL)
        return InputFeed::setAcceleration(value / -SDL_STANDARD_GRAVITY);

    // The first reading has no predecessor and turns nothing. Afterwards, 1 radian a second over
    // 20 ms adds about 1.15 degrees.
    const float seconds = lastTurnMs_ ? float(reading.timestamp - lastTurnMs_) / 1000 : 0;
    lastTurnMs_ = reading.timestamp;
    const float degrees = value.length() * seconds * Rad2Deg;
    attitude_ = (attitude_ * Quaternion::angleAxis(degrees, value)).normalized();
    InputFeed::setAttitude(attitude_);
}

}  // namespace mavu
