/*
 * Assembles property tweens that ask for both ends again at every step instead of storing them
 * once. `Live` gets the ends from its `Ends` base, blends them by a `Way` and writes the result
 * through the same base. `LiveChannel` extends such a tween with a value that the object publishes
 * itself, so that it can be its own target. The macros at the end stamp out the concrete classes.
 */
#pragma once

#include "tween/properties/Channels.h"
#include "tween/properties/Lerp.h"
#include "tween/properties/TTweenDynamicProperty.h"

namespace mavu {
namespace tweening {

template <class Ends, class Way, Timed timed>
struct Live : Ends {
    using Ends::Ends;

    // The result is computed whole, not as a change since the last step. With ends 2 and 10, t =
    // 0.25 gives 4; if the far end has become 18 by t = 0.5, that step gives 10.
    void onLerp(float t) override {
        // While an end can't be read the step is skipped, and the property keeps the value it has.
        if (!this->endsReadable()) return;
        // Stored first so that `from` is read before `to`; as two arguments of one call their
        // order would be unspecified.
        const auto from = this->from();
        this->setValueToTarget(Way::at(from, this->to(), t));
    }
    float getTime(float velocity) override {
        // The branch not taken is never instantiated. Kinds marked `No` therefore need no `span`,
        // which for a Rect would ask for the length of a difference.
        if constexpr (timed == Timed::Yes) {
            const auto to = this->to();
            return this->timeFor(span(this->from(), to), velocity);
        } else {
            return TweenProperty::getTime(velocity);
        }
    }
};

/// A live tween of a value that it publishes itself.
template <class Base, class Channels>
class LiveChannel : public Base, public Channels {
protected:
    using T = decltype(std::declval<Base>().from());

    // Aiming is left to the derived constructors, whose bodies run once both bases exist and the
    // channels hold their owner. They aim at `this`, so the object has to stay at its address.
    LiveChannel(const AnyRef& target, Channels channels, T start_, T dest_) : Channels(std::move(channels)) {
        FAILED_IF(target == null);
        this->start = start_;
        this->dest = dest_;
    }
};

using ClampedLinear = Clamped<Linear>;
using ClampedSpherical = Clamped<Spherical>;

}  // namespace tweening

// Each class comes twice: bound to source objects, and, with a "2" after its name, bound to functions.

// clang-format off
#define LIVE(Name, Ends, T, Way, timed) \
    struct Name : tweening::Live<Ends<T, Name>, tweening::Way, tweening::Timed::timed> { using Live::Live; };
#define TWINS(Name, ...) LIVE(Name, TTweenDynamicProperty, __VA_ARGS__) LIVE(Name##2, TTweenDynamicProperty2, __VA_ARGS__)
// The clamped ways stop at the ends when t leaves 0 to 1, while plain `Linear` runs on: from 0 to
// 10, t = 1.2 gives 12.
TWINS(TweenDynamicFloatProperty,           float,      Linear,           Yes)
TWINS(TweenDynamicDoubleProperty,          double,     Linear,           Yes)
TWINS(TweenDynamicVector2Property,         Vector2,    Linear,           Yes)
TWINS(TweenDynamicVector3Property,         Vector3,    Linear,           Yes)
TWINS(TweenDynamicVector3SlerpProperty,    Vector3,    ClampedSpherical, Yes)
TWINS(TweenDynamicVector4Property,         Vector4,    Linear,           Yes)
TWINS(TweenDynamicQuaternionProperty,      Quaternion, ClampedLinear,    No)
TWINS(TweenDynamicQuaternionSlerpProperty, Quaternion, ClampedSpherical, No)
TWINS(TweenDynamicRectProperty,            Rect,       Linear,           No)
TWINS(TweenDynamicColorProperty,           Color,      Linear,           No)
#undef TWINS
#undef LIVE

#define CHANNELS(OfTransform, OfColor, OfColorFloat, FloatBase, ColorBase) \
    struct OfTransform : tweening::LiveChannel<FloatBase, tweening::TransformChannels> { \
        OfTransform(Ref<Transform> transform, std::string_view floatProperty, float start_ = 0, float dest_ = 0) \
            : LiveChannel(transform, {transform}, start_, dest_) { aimAt(TweenObject::borrowed(this), floatProperty); } \
    }; \
    struct OfColor : tweening::LiveChannel<ColorBase, tweening::MaterialColor> { \
        OfColor(Ref<Material> material, int matPropertyId, Color start_ = {}, Color dest_ = {}) \
            : LiveChannel(material, {material, matPropertyId}, start_, dest_) { aimAt(TweenObject::borrowed(this), "color"); } \
    }; \
    struct OfColorFloat : tweening::LiveChannel<FloatBase, tweening::MaterialColorChannels> { \
        OfColorFloat(Ref<Material> material, int matPropertyId, std::string_view colorProperty, float start_ = 0, float dest_ = 0) \
            : LiveChannel(material, {material, matPropertyId}, start_, dest_) { aimAt(TweenObject::borrowed(this), colorProperty); } \
    };
CHANNELS(TweenDynamicTransformFloatProperty, TweenDynamicMaterialColorProperty, TweenDynamicMaterialColorFloatProperty,
         TweenDynamicFloatProperty, TweenDynamicColorProperty)
CHANNELS(TweenDynamicTransformFloatProperty2, TweenDynamicMaterialColorProperty2, TweenDynamicMaterialColorFloatProperty2,
         TweenDynamicFloatProperty2, TweenDynamicColorProperty2)
#undef CHANNELS
// clang-format on

}  // namespace mavu
