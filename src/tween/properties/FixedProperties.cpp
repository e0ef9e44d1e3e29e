/*
 * Holds the longer parts of the fixed tweens: the report of a missing property, the handover of a
 * spherical move timed by velocity, and the turn about an axis.
 */
#include "tween/properties/FixedProperties.h"

#include "engine/core/Log.h"
#include "tween/Tween.h"

namespace mavu {

void logMissingProperty(const TweenObject& target, std::string_view name) {
    std::string known;
    if (const ClassInfo* info = target.instance().info)
        for (const Field& field : info->fields) known += "\n    " + field.name;
    Log::error("can not find the property, property=", name, "  _target=", target, known);
}

TweenVector3SlerpProperty& TweenVector3SlerpProperty::AddToTween(std::unique_ptr<TweenVector3SlerpProperty> property,
                                                                 const Tween& tween, float velocity) {
    // Taken before the move empties `property`; the tween owns the object from then on.
    TweenVector3SlerpProperty& added = *property;
    tween.addPropertyAndSetTime(std::move(property), velocity);
    return added;
}

TweenQuaternionAngleProperty& TweenQuaternionAngleProperty::By(float angle, Vector3 axis_) {
    startAnglel = 0;
    destAngle = angle;
    axis = axis_;
    TTweenProperty::By(Quaternion::angleAxis(angle, axis));
    return *this;
}

void TweenQuaternionAngleProperty::onLerp(float t) {
    const float angle = lerpUnclamped(startAnglel, destAngle, t);
    // Only the angle since the last step is applied, so full turns count: towards 720 degrees, t
    // from 0.25 to 0.5 adds 360 - 180 = 180.
    offset = Quaternion::angleAxis(angle - std::exchange(lastAngle, angle), axis);
    setValue(currValue() * offset);
}

}  // namespace mavu
