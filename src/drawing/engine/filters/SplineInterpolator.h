#pragma once

#include <array>

#include "drawing/engine/filters/Filter.h"
#include "engine/core/Global.h"

namespace mavu::Lumbrix::Tools::Filters::Interpolators {

/// Lays evenly spaced marks along a Catmull-Rom spline through the input points. A segment is final once two newer
/// points exist; until then its marks are temporary.
class SplineInterpolator : public FilterWithNextNode {
public:
    static constexpr int MaxCount = 5;
    static constexpr float minPressureMultSpacing = 0.25f;

    /// The distance between marks, as a share of their width.
    float spacingScale = 0.1f;
    /// How densely the spline is sampled.
    float stepScale = 0.05f;

    bool FilterBody(BrushContext& brushContext) override;
    void FilterFinalizer(BrushContext& brushContext) override;
    float getSpacing(const BrushContext& context) const;
    float getStepScale(const BrushContext& context) const;

    static void describe(Class<SplineInterpolator>& c);

private:
    using Samples = std::vector<Point*>;

    void setupBrushPoints(const BrushContext& context);
    void handleOnePoint();
    void handleTwoPoints();
    void handleThreePoints(const BrushContext& context);
    void HandleFourPoints(const BrushContext& context);
    void HandleFivePoints(BrushContext& context);
    /// Samples the curve from `_p1` to `_p2`.
    void splineInterpolator(const Point* _p0, const Point* _p1, const Point* _p2, const Point* _p3, bool temporary,
                            const BrushContext& context) const;
    static Point* addSplineInterpolatedPoint(const Point& _p0, const Point& _p1, const Point& _p2, const Point& _p3,
                                             float t);
    static void addOnePoint(const Point* basePoint, bool temporary);
    static void _addDrawPoint(Point* p, bool temporary);

    /// Lays the final marks, and moves the next base point onto the last of them.
    void walkFinal(BrushContext& context);
    /// Lays the temporary marks from there.
    void walkTemporary(BrushContext& context);
    /// Steps along the samples from `prev`, or from the first of them, and gives where it got to.
    Point* walk(const Samples& samples, Point* prev, bool temporary, BrushContext& context) const;
    /// Gives the last mark that it laid, if any.
    static Point* addLinearInterpolatedPoint(const Point& start, const Point& end, float _spacing, bool temporary,
                                             BrushContext& context);

    /// The newest base points, the newest last.
    std::array<const Point*, MaxCount> ps{};
    /// Of this pass.
    Point* lastFinalMark = nullptr;
    /// The samples of one pass.
    static inline Global<Samples> drawPoints;
    static inline Global<Samples> tempDrawPoints;
};

}  // namespace mavu::Lumbrix::Tools::Filters::Interpolators
