#pragma once

#include <map>

#include "drawing/engine/filters/Filter.h"

// Filters that decide which input points the rest of a chain sees.

namespace mavu::Lumbrix::Tools {

namespace Filter {

/// Drops the points of a pen at rest, or for a straight line all but its two ends.
class LastInputPoint : public FilterWithNextNode {
public:
    /// A pen's first reading is too light: it is averaged with the second.
    bool fixFirstPointPressure = true;

    bool FilterBody(BrushContext& context) override;
    static void describe(Class<LastInputPoint>& c);
};

}  // namespace Filter

namespace Filters {

/// Turns the input into one mark as large as the paper, whose material fills from the newest position.
class FloodFillFilter : public FilterWithNextNode {
public:
    /// The last one above 0.
    float pressure = 1;

    bool FilterBody(BrushContext& context) override;
};

/// Passes the points on unchanged.
class CameraControllFilter : public FilterWithNextNode {
public:
    struct WSPosition {
        Vector2 worldPosition;
        Vector2 screenPosition;
    };
    /// By pointer id.
    using Positions = std::map<int, WSPosition>;

    float ScreenMagnitudeToCameraStepRatio = 0.5f;
    Vector2 startPoint;
    float startCamSize = 0;

    bool FilterBody(BrushContext&) override { return true; }
    static std::vector<int> GetCommonPointsID(const Positions& collection1, const Positions& colleciton2);
    /// Moves the view until that point of the paper lies under that point of the screen.
    static void SetScreenPositionToWorldPosition(Vector2 worldPosition, Vector2 screenPosition);

    static void describe(Class<CameraControllFilter>& c);
};

}  // namespace Filters
}  // namespace mavu::Lumbrix::Tools
