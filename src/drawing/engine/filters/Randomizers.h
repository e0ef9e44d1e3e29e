#pragma once

#include "drawing/engine/filters/Filter.h"

// Filters that leave a value of the points to chance. The chance of a point follows from the stroke's seed and the
// point's place along the stroke, so that a mark that is made again while the pen moves on, or when it lifts, comes
// out as it was shown. An input point is given its values once: the interpolator may move it onto the last mark.

namespace mavu::Lumbrix::Tools::Filters {

/// Of a filter that leaves something to chance: which input points of the stroke it has already given their values.
class ChanceFilter : public FilterWithNextNode {
protected:
    /// Calls `change(point, chance)` for each mark of the pass or, before the interpolator, for each input point that
    /// is new to this filter.
    template <class Change>
    void forEachPlace(BrushContext& context, Change change);
    /// Only for the input points.
    template <class Change>
    void forEachNewInputPoint(BrushContext& context, Change change);

private:
    SeenInputPoints seen;
};

/// Scatters the marks inside a circle.
class MoveToRandomOffset : public ChanceFilter {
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

class RandomColor : public ChanceFilter {
public:
    bool FilterBody(BrushContext& context) override;
};

class RandomRotation : public ChanceFilter {
public:
    /// Degrees.
    float MinAngle = 0;
    float MaxAngle = 360;

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<RandomRotation>& c);
};

/// Sets the scale to a share of the brush's size.
class RandomScale : public ChanceFilter {
public:
    float ScaleMax = 1;
    float ScaleMin = 0.1f;

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<RandomScale>& c);
};

/// Multiplies the scale.
class JitterScale : public ChanceFilter {
public:
    float ScaleMax = 1;
    float ScaleMin = 0.1f;

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<JitterScale>& c);
};

class JitterPosition : public ChanceFilter {
public:
    /// The farthest that a point moves, in pixels.
    float Offset = 5;

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<JitterPosition>& c);
};

}  // namespace Randomizers
}  // namespace mavu::Lumbrix::Tools::Filters
