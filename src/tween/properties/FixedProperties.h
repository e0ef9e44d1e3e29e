#pragma once

#include <cstring>

#include "tween/properties/Lerp.h"
#include "tween/properties/TTweenProperty.h"

namespace mavu {

class Tween;

namespace tweening {

/// Each step adds its change to whatever the property holds, so that tweens on one property combine.
template <class T, class Way, Timed timed>
class Fixed : public TTweenProperty<T> {
public:
    using TTweenProperty<T>::TTweenProperty;

    void onLerp(float t) override { stepTo(Way::at(this->start, this->dest, t)); }
    float getTime(float velocity) override {
        if constexpr (timed == Timed::Yes)
            return this->timeFor(span(this->start, this->dest), velocity);
        else
            return TweenProperty::getTime(velocity);
    }

protected:
    void stepTo(const T& value) {
        const T now = this->currValue(), before = std::exchange(this->last, value);
        if constexpr (std::is_same_v<T, Quaternion>) {
            this->offset = value * before.inverse();
            this->setValue(this->offset * now);
        } else {
            // Where nobody else has moved the property, writing the value itself keeps rounding errors from adding up.
            this->offset = value - before;
            this->setValue(std::memcmp(&now, &before, sizeof now) == 0 ? value : now + this->offset);
        }
    }
};

/// Follows the unit direction of the interpolated vector.
template <class Position>
struct Direction : Position {
    using Position::Position;
    void onLerp(float t) override { this->stepTo(Linear::at(this->start, this->dest, t).normalized()); }
};

}  // namespace tweening

// clang-format off
#define FIXED(Name, T, Way, timed) \
    struct Name : tweening::Fixed<T, tweening::Way, tweening::Timed::timed> { using Fixed::Fixed; };
FIXED(TweenFloatProperty,           float,      Linear,    Yes)
FIXED(TweenDoubleProperty,          double,     Linear,    Yes)
FIXED(TweenPosition2Property,       Vector2,    Linear,    Yes)
FIXED(TweenPosition3Property,       Vector3,    Linear,    Yes)
FIXED(TweenVector4Property,         Vector4,    Linear,    Yes)
FIXED(TweenColorProperty,           Color,      Linear,    No)
FIXED(TweenQuaternionProperty,      Quaternion, Linear,    Yes)
FIXED(TweenQuaternionSlerpProperty, Quaternion, Spherical, No)
#undef FIXED
struct TweenVector2Property : tweening::Direction<TweenPosition2Property> { using Direction::Direction; };
struct TweenVector3Property : tweening::Direction<TweenPosition3Property> { using Direction::Direction; };
// clang-format on

struct TweenVector3SlerpProperty : tweening::Fixed<Vector3, tweening::Spherical, tweening::Timed::Yes> {
    using Fixed::Fixed;
    /// Hands it to the tween, whose time becomes that of the move.
    static TweenVector3SlerpProperty& AddToTween(std::unique_ptr<TweenVector3SlerpProperty> property,
                                                 const Tween& tween, float velocity);
};

/// Overwrites other changes at every step.
struct TweenRectProperty : TTweenProperty<Rect> {
    using TTweenProperty::TTweenProperty;
    void onLerp(float t) override { setValue(tweening::Linear::at(start, dest, t)); }
};

/// Turns about an axis of the rotation's own frame, by any angle.
class TweenQuaternionAngleProperty : public TTweenProperty<Quaternion> {
public:
    using TTweenProperty::TTweenProperty;

    TweenQuaternionAngleProperty& By(float angle, Vector3 axis_);
    void onLerp(float t) override;

private:
    float startAnglel = 0, destAngle = 0, lastAngle = 0;  ///< Degrees.
    Vector3 axis;
};

}  // namespace mavu
