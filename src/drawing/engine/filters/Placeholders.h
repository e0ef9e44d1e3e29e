/*
 * Declares filters that carry settings and defaults while their FilterBody comes from one of two
 * base classes. A derived class adds only data and a describe that registers it; one without
 * settings has an empty body. Overriding FilterBody in a derived class replaces the logging for
 * that class alone.
 */
#pragma once

#include "drawing/engine/filters/Filter.h"

// Filters that brush assets may name and set, but that have no effect. One that is enabled logs every pass.

namespace mavu::Lumbrix::Tools {

class PlaceholderFilter : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) override;
};

/// One whose work the interpolator has taken over.
class RetiredFilter : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) override;
};

namespace Filter {

class IgnorePositionsCloseThanSpacing : public PlaceholderFilter {
public:
    float spacing = 3;

    static void describe(Class<IgnorePositionsCloseThanSpacing>& c);
};

class RemoveAppliedPointsExceptLast : public PlaceholderFilter {};

}  // namespace Filter

namespace Filters {

class DrawFirstPoint : public PlaceholderFilter {};
class SetLastPointReadyToApply : public RetiredFilter {};
class SetReadyAllPointsExceptLast : public RetiredFilter {};

namespace PropertyBinders {

struct VelocityBlurProp {
    float Blur = 0;
    float Velocity = 0;

    static void describe(Class<VelocityBlurProp>& c);
};

class BindBlurFromVelocity : public PlaceholderFilter {
public:
    bool EnableX = true;
    bool EnableY = true;
    // The braces fill the struct in the order of its members, so this is a Blur of 1 at a Velocity
    // of 500. Swapping the members of VelocityBlurProp would silently swap the defaults.
    VelocityBlurProp Min{1, 500};
    // Min and Max are ordered by velocity, not by blur: the faster end has the smaller Blur, 0.1.
    VelocityBlurProp Max{0.1f, 10000};

    static void describe(Class<BindBlurFromVelocity>& c);
};

class BindHueOffsetFromVelocity : public PlaceholderFilter {
public:
    struct VelocityHueProp {
        float Hue = 0;
        float Velocity = 0;

        static void describe(Class<VelocityHueProp>& c);
    };

    // Here both values rise together, from a Hue of 0 at 500 to 0.1 at 1000.
    VelocityHueProp Min{0, 500};
    VelocityHueProp Max{0.1f, 1000};

    static void describe(Class<BindHueOffsetFromVelocity>& c);
};

}  // namespace PropertyBinders

namespace Randomizers {

class RandomHue : public PlaceholderFilter {};

class RandomClippingMaskOnBegining : public PlaceholderFilter {
public:
    Vector2 baseVector;

    static void describe(Class<RandomClippingMaskOnBegining>& c);
};

}  // namespace Randomizers

namespace Interpolators {

class LinearInterpolator : public PlaceholderFilter {
public:
    float spacing = 3;

    // The context plays no part: the answer is the plain setting for any stroke.
    float getSpacing(const BrushContext& /*context*/) const { return spacing; }
    static void describe(Class<LinearInterpolator>& c);
};

}  // namespace Interpolators
}  // namespace Filters
}  // namespace mavu::Lumbrix::Tools
