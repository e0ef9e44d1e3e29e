/*
 * Turns the selected property and channel into a name and adds the tween for it. Floats become a
 * channel tween on the transform itself, while vectors and rotations pass through an
 * `ObjectTweenProxy`. Adding uses up the selection, so whatever depends on it has to run before.
 */
#include "tween/builders/TransformTweenProxy.h"

#include "tween/builders/AddMove.h"
#include "tween/properties/ChannelProperties.h"

namespace mavu {
using namespace tweening;

TransformTweenProxy Tween::transform() const { return TransformTweenProxy(*this); }
TransformTweenProxy Tween::Transform(Ref<mavu::Transform> t) const { return {*this, t}; }

TransformTweenProxy::TransformTweenProxy(Tween t) : TransformTweenProxy(t, t->target.component<Transform>()) {
    failedIf(!transform, "Tween.target is not Transform, target=", t->target, " target.GetType=", t->target.typeName());
}

std::string TransformTweenProxy::propertyStr() const { return enumName(property); }
std::string TransformTweenProxy::floatPropertyStr() const { return enumName(floatProperty); }

bool TransformTweenProxy::isDirection() const {
    return property == Property::up || property == Property::forward || property == Property::right;
}

void TransformTweenProxy::warnOfDirection() const { failedIf(isDirection(), "//todo...  forward up right"); }

ObjectTweenProxy TransformTweenProxy::takeSelection() {
    return {tween, transform, enumName(std::exchange(property, Property::None))};
}

// `localScale` with `x` gives "localScalex", one of the names that `TransformChannels` publishes.
// The name has to be built before both choices are cleared.
Tween TransformTweenProxy::add(const Move<float>& move) {
    const std::string channel = propertyStr() + floatPropertyStr();
    property = floatProperty = Property::None;
    return addMove<TweenTransformFloatProperty>(tween, move, transform, channel);
}

Tween TransformTweenProxy::add(Move<Vector3> move) {
    // `By` counts as plain even with a velocity; the others only without one. So `up().to(v)`
    // takes the direction path, while `up().moveTo(...)` stays straight.
    const bool isPlain = move.terminal == Terminal::By || (!move.velocity && move.terminal != Terminal::Towards);
    if (move.path == Path::Spherical)
        warnOfDirection();
    else if (isDirection() && isPlain)
        move.path = Path::Direction;
    return takeSelection().add(move);
}

// A `Move` has no room for an axis, so the turn is built here and given to the tween without
// `add`.
Tween TransformTweenProxy::by_angle(float angle, Vector3 axis) {
    auto turn = std::make_unique<TweenQuaternionAngleProperty>(transform, takeSelection().property);
    turn->By(angle, axis);
    return tween.addProperty(std::move(turn));
}

Tween TransformTweenProxy::move(float velocity, float time, float dir, float delay) {
    warnOfDirection();
    tween.Delay(delay).Time(time);
    return by(time * dir * velocity);
}

Tween TransformTweenProxy::moveTo(float velocity, float to, float delay) {
    warnOfDirection();
    tween.Delay(delay);
    // `add` clears both choices. The channel is put back afterwards, but the property has to be
    // selected again.
    const Property channel = floatProperty;
    add(Move<float>{.terminal = Terminal::To, .value = to, .velocity = velocity});
    floatProperty = channel;
    return tween;
}

Tween TransformTweenProxy::moveTo(float velocity, Quaternion to, float delay) {
    warnOfDirection();
    tween.Delay(delay);
    return add(Move<Quaternion>{.terminal = Terminal::To, .value = to, .velocity = velocity});
}

}  // namespace mavu
