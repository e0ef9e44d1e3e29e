/*
 * Registers the position, rotation and scale vectors of a Transform by name for tweens, each with
 * its getter and setter.
 */
#include "tween/properties/Channels.h"

namespace mavu::tweening {

void TransformChannels::describe(Class<TransformChannels>& c) {
    constexpr auto owner = &TransformChannels::_transform;
    // World and local values have separate names. A getter and setter from different spaces would
    // make a tween read one value and write another.
    describeChannels(c, owner, "position", &Transform::position, &Transform::setPosition);
    describeChannels(c, owner, "localPosition", &Transform::localPosition, &Transform::setLocalPosition);
    describeChannels(c, owner, "eulerAngles", &Transform::eulerAngles, &Transform::setEulerAngles);
    describeChannels(c, owner, "localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles);
    describeChannels(c, owner, "localScale", &Transform::localScale, &Transform::setLocalScale);
}

}  // namespace mavu::tweening
