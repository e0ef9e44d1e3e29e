#pragma once

#include <deque>
#include <string>
#include <vector>

#include "drawing/engine/Brush.h"
#include "drawing/engine/Point.h"

namespace mavu::Lumbrix::Tools {

/// The points of one stroke, on their way through the current brush's filters. It serves stroke after stroke:
/// `begin`, then `addBasePoint` and `applyFilters` for each position, with `end` before the last pass.
///
/// Points belong to a pool that all contexts share; the lists only borrow them.
class BrushContext {
public:
    using Points = std::vector<Point*>;

    /// What brush materials get as "_Point".
    Vector2 point2Shader;
    Ref<Material> material;
    /// The newest input points, oldest first.
    std::deque<Point*> basePoints;
    /// The marks of this pass: those that are final, and those that the next input may still change.
    Points drawPoints;
    Points tempDrawPoints;
    /// Set for the points that the lift of the pointer adds.
    bool isLifting = false;
    bool isLastPointInLine = false;

    Ref<Brush> brush() const;
    float pressureWeights() const { return brush()->pressureWeights; }
    /// Tells one stroke from the next.
    int strokeId() const { return _strokeId; }
    /// Drawn from the shared generator as the stroke begins. What is left to chance follows from it.
    uint32_t strokeSeed() const { return _strokeSeed; }

    void begin();
    /// `age` is how many seconds before this frame the pointer was there.
    void addBasePoint(Vector2 worldPoint, float pressure, float age = 0);
    /// One pass of the chain.
    void applyFilters();
    void end() { isLastPointInLine = true; }
    void reset();
    void resetBrushContext();

    static Point* getNewPoint(const Point* copy_from);
    static Point* newPoint(int id);
    static void releasePoint(Point* p);
    static void releasePoints(Points& points);

    void removeLastPoint();
    /// Only from three points on.
    void removeLastSecondPoint();
    void removeFirstPoint();
    /// The one `offset` places after that with the id. Logs when there is none.
    Point* getBasePoint(int id, int offset) const;

    void addDrawPoint(Point* p, bool temporary) {
        (temporary ? tempDrawPoints : drawPoints).push_back(p);
        newFinalMarks += !temporary;
    }
    /// For the renderer, once a pass: with their symmetric copies, and after `end` with the temporary points.
    const Points& getDrawPoints();
    const Points& getTempDrawPoints();

    template <class Change>
    void forWindow(Change change) {
        for (Point* point : basePoints) change(*point);
    }
    /// The marks of this pass or, before the interpolator has made any, the input points.
    template <class Change>
    void forDrawOrWindow(Change change) {
        if (!hasDrawPoints()) return forWindow(change);
        for (Points* points : {&drawPoints, &tempDrawPoints})
            for (Point* point : *points) change(*point);
    }
    /// The same, with each point's place along the stroke: an input point's id, or how many marks came before it.
    /// A mark that the next input may still change keeps its place when it is made again, if it comes out the same.
    template <class Change>
    void forDrawOrWindowInPlace(Change change) {
        if (!hasDrawPoints()) {
            for (Point* point : basePoints) change(*point, point->id);
            return;
        }
        int place = finalMarks;
        for (Points* points : {&drawPoints, &tempDrawPoints})
            for (Point* point : *points) change(*point, place++);
    }
    bool hasDrawPoints() const { return !drawPoints.empty() || !tempDrawPoints.empty(); }

    std::string ToString() const;

private:
    int _strokeId = 0;
    uint32_t _strokeSeed = 0;
    /// Of the passes before this one, and of this one.
    int finalMarks = 0, newFinalMarks = 0;
    int pointId = 0;
    /// When the stroke began, in real seconds.
    double pointTime = 0;
    float previousPointTime = 0;
    Vector2 previouPointPosition;
    float previousVelocity = 0;
};

}  // namespace mavu::Lumbrix::Tools
