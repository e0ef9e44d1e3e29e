/*
 * Collects a choice of property and channel, then adds a tween for it when a terminal is called.
 * Selectors come first, since each `add` consumes the choice. The two plain overloads of `add`
 * treat floats as channels and vectors as possible directions; the template passes on rotations
 * and live ends.
 */
#pragma once

#include "tween/builders/ObjectTweenProxy.h"

namespace mavu {

/// Moves, turns and scales a transform: a property, for floats a channel of it, then a terminal.
class TransformTweenProxy : public tweening::Terminals<TransformTweenProxy, float, Vector3, Quaternion>,
                            public tweening::Moves<TransformTweenProxy, Vector3> {
public:
    // clang-format off
    enum class Property {
        // The names matter as well as the numbers: they are turned into strings to look properties
        // up, and `setProperty` casts an int, so 0 is `localPosition` and 4 is `localRotation`.
        // Renaming or reordering entries changes what is tweened.
        None = -1, localPosition, position, localEulerAngles, eulerAngles, localRotation, rotation, localScale,
        up, forward, right, x, y, z
    };

    explicit TransformTweenProxy(Tween t);
    TransformTweenProxy(Tween t, Ref<Transform> transform) : tween(std::move(t)), transform(std::move(transform)) {}

    MAVU_PROPERTY(localPosition) MAVU_PROPERTY(position) MAVU_PROPERTY(localEulerAngles) MAVU_PROPERTY(eulerAngles)
    MAVU_PROPERTY(localRotation) MAVU_PROPERTY(rotation) MAVU_PROPERTY(localScale)
    MAVU_PROPERTY(up) MAVU_PROPERTY(forward) MAVU_PROPERTY(right)
    MAVU_CHANNEL(x) MAVU_CHANNEL(y) MAVU_CHANNEL(z)
    auto setProperty(int p) { property = Property(p); return *this; }

    using Terminals::to, Terminals::from, Terminals::fromTo, Moves::move, Moves::moveTo;
    MAVU_PATH_TERMINALS(Vector3, Spherical, to_bySlerp, from_bySlerp, fromTo_bySlerp, by_bySlerp)
    MAVU_PATH_TERMINALS(Quaternion, Spherical, to_bySlerp, from_bySlerp, fromTo_bySlerp, by_bySlerp)
    MAVU_SOURCE_TERMINALS(Vector3, Straight, Vector3)
    MAVU_SOURCE_TERMINALS(Quaternion, Straight, Quaternion)
    MAVU_SOURCE_TERMINALS(Vector3, Spherical, Vector3_bySlerp)
    MAVU_SOURCE_TERMINALS(Quaternion, Spherical, Quaternion_bySlerp)
    MAVU_FUNCTION_TERMINALS(Straight, to, from, fromTo)
    MAVU_FUNCTION_TERMINALS(Spherical, to_bySlerp, from_bySlerp, fromTo_bySlerp)

    /// Degrees about an axis of the transform's own frame.
    Tween by_angle(float angle, Vector3 axis);
    // clang-format on
    Tween move(float velocity, float time, float dir, float delay);
    // These two would hide the inherited `moveTo` overloads for vectors, were those not brought in
    // by the using declaration above.
    Tween moveTo(float velocity, float to, float delay);
    Tween moveTo(float velocity, Quaternion to, float delay);

    std::string propertyStr() const;
    std::string floatPropertyStr() const;

    Tween add(const tweening::Move<float>& move);
    // Taken by value because the path may be rewritten before the move is passed on.
    Tween add(tweening::Move<Vector3> move);
    template <class V>
    Tween add(const tweening::Move<V>& move) {
        // Live vector ends are never switched to the direction path. The test must precede
        // `takeSelection`, which resets `property` and would make it pass unnoticed.
        if (std::is_same_v<V, tweening::Source<Vector3>> || std::is_same_v<V, std::function<Vector3()>>)
            warnOfDirection();
        return takeSelection().add(move);
    }
    /// Only the plain terminals keep `up`, `forward` and `right` at unit length.
    void warnOfDirection() const;

    Tween tween;

private:
    bool isDirection() const;
    ObjectTweenProxy takeSelection();

    Ref<Transform> transform;
    Property property = Property::None, floatProperty = Property::None;
};

}  // namespace mavu
