#pragma once

#include "drawing/engine/filters/Filter.h"

// Filters that leave a value of the points to chance.

namespace mavu::Lumbrix::Tools::Filters {

/// Scatters the marks inside a circle.
class MoveToRandomOffset : public FilterWithNextNode {
public:
    /// Pixels.
    float radius = 50;
    bool randomRotation = true;
    bool multiplyToBrushSize = true;
    bool multiplyToPressure = true;

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<MoveToRandomOffset>& c);
};

namespace Randomizers {

class RandomColor : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) override;
};

class RandomRotation : public FilterWithNextNode {
public:
    /// Degrees.
    float MinAngle = 0;
    float MaxAngle = 360;

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<RandomRotation>& c);
};

/// Sets the scale to a share of the brush's size.
class RandomScale : public FilterWithNextNode {
public:
    float ScaleMax = 1;
    float ScaleMin = 0.1f;

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<RandomScale>& c);
};

/// Multiplies the scale.
class JitterScale : public FilterWithNextNode {
public:
    float ScaleMax = 1;
    float ScaleMin = 0.1f;

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<JitterScale>& c);
};

class JitterPosition : public FilterWithNextNode {
public:
    /// The farthest that a point moves, in pixels.
    float Offset = 5;

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<JitterPosition>& c);
};

}  // namespace Randomizers
}  // namespace mavu::Lumbrix::Tools::Filters
