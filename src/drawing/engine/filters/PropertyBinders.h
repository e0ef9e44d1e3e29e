#pragma once

#include "drawing/engine/filters/Filter.h"

// Filters that set a value of the points from the brush or from how the pen moves. Velocities are pixels a second.

namespace mavu::Lumbrix::Tools::Filters {

enum class ChangeType { Alpha, Red, Green, Blue, Hue, Saturation, Value };

/// Fades one channel of the colour as the pressure falls below `sizeStart`.
class BindColorFromPressure : public FilterWithNextNode {
public:
    Filters::ChangeType ChangeType = Filters::ChangeType::Alpha;
    float sizeStart = 0.2f;

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<BindColorFromPressure>& c);
};

/// Thinner when the pen is faster than `TimePerPixel` seconds a pixel, thicker when it is slower.
class BindScaleFromDistanceFromPreviousPoint : public FilterWithNextNode {
public:
    float TimePerPixel = 0.0005f;
    float TimeMult = 100;
    float ScaleMin = 0.1f;
    float ScaleMax = 1;

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<BindScaleFromDistanceFromPreviousPoint>& c);

private:
    SeenInputPoints seen;
};

/// Turns the marks with the path.
class AlignAlongPath : public FilterWithNextNode {
public:
    /// Degrees.
    float AngleAdd = 0;
    /// How much each new direction counts, from 0 to 1.
    float lerp = 0.1f;
    Vector2 lastDelta;

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<AlignAlongPath>& c);

private:
    SeenInputPoints seen;
};

class SetFixedAlpha : public FilterWithNextNode {
public:
    float Alpha = 0;

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<SetFixedAlpha>& c);
};

namespace PropertyBinders {

struct VelocityAlphaProp {
    float Alpha = 0;
    float Velocity = 0;

    static void describe(Class<VelocityAlphaProp>& c);
};

class BindAlphaFromVelocity : public FilterWithNextNode {
public:
    VelocityAlphaProp Min{1, 500};
    VelocityAlphaProp Max{0.1f, 10000};

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<BindAlphaFromVelocity>& c);
};

class BindScaleFromVelocity : public FilterWithNextNode {
public:
    struct VelocityScaleProp {
        float Scale = 0;
        float Velocity = 0;

        static void describe(Class<VelocityScaleProp>& c);
    };

    VelocityScaleProp Min{1, 500};
    VelocityScaleProp Max{0.1f, 10000};

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<BindScaleFromVelocity>& c);

private:
    SeenInputPoints seen;
};

/// Gives the points the brush's colour.
class BindColorFromLineConfig : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) override;
};

/// Gives the points the brush's size as their scale. It logs every pass, since the renderer applies that size too.
class BindScaleFromLineConfig : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) override;
};

/// Holds the tip at the angle that the user set.
class BindRotation : public FilterWithNextNode {
public:
    /// Degrees.
    float Rotation = 0;
    /// Without effect.
    bool RandomByOneDraw = false;

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<BindRotation>& c);
};

}  // namespace PropertyBinders
}  // namespace mavu::Lumbrix::Tools::Filters
