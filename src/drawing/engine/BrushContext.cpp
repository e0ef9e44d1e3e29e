/*
 * Feeds raw pointer positions into the current brush's filters as pooled points, then hands the
 * resulting marks to the renderer. A point is taken from the pool in `addBasePoint` and waits in
 * `basePoints`; `applyFilters` runs the filters over the context, and their marks go back to the
 * pool when the pass ends. Whatever wants the marks must therefore read them during the pass. A
 * point may sit in only one list at a time, since each list releases what it holds.
 */
#include "drawing/engine/BrushContext.h"

#include <limits>

#include "drawing/engine/Brushs.h"
#include "drawing/engine/SymmetryController.h"
#include "engine/math/Random.h"

namespace mavu::Lumbrix::Tools {
namespace {

/// Slower input is measured as if this many seconds had passed.
constexpr float longestInterval = 0.05f;

// `all` owns the points and `free` lists those that can be handed out again. A deque keeps its
// elements in place when it grows at the end, so pointers given out earlier stay valid. The pool
// grows to the largest number of points in use at once and does not shrink.
struct PointPool {
    std::deque<Point> all;
    std::deque<Point*> free;

    Point* take() {
        if (free.empty()) return &all.emplace_back();
        Point* point = free.front();
        free.pop_front();
        return point;
    }
};

Global<PointPool> pointPool;

// A template because `basePoints` is a deque and the mark lists are vectors.
template <class List>
std::string listed(std::string_view header, const List& points) {
    std::string text = concat(header, "\n");
    for (const Point* p : points)
        text += concat("  id=", p->id, "  position=", p->position, "  velocity=", p->velocity, "  scale=", p->scale,
                       "  pressure=", p->pressure, "\n");
    return text;
}

}  // namespace

// Looked up anew at each call, so a change of brush takes effect at once, even within a stroke.
Ref<Brush> BrushContext::brush() const { return Brushs::singleton()->curBrush(); }

void BrushContext::begin() {
    isLifting = false;
    resetBrushContext();
    isLastPointInLine = false;
}

void BrushContext::resetBrushContext() {
    // Shared by all contexts, so two of them do not give the same id to different strokes.
    static Global<int> strokes;
    reset();
    _strokeId = ++*strokes;
    _strokeSeed = uint32_t(Random::range(0, std::numeric_limits<int>::max()));
    finalMarks = newFinalMarks = 0;
    pointId = 0;
    pointTime = Time::realNow();
}

void BrushContext::reset() {
    while (!basePoints.empty()) removeFirstPoint();
    releasePoints(drawPoints);
}

void BrushContext::addBasePoint(Vector2 worldPoint, float pressure, float age) {
    Point& point = *basePoints.emplace_back(newPoint(pointId++));
    point.position = worldPoint;
    point.pressure = pressure;
    point.time = float(Time::realNow() - pointTime) - age;
    if (!point.isFirstPoint()) {
        // With the cap, 10 units covered in 0.2 s count as 10 / 0.05 = 200 units per second, not
        // 50. An interval of zero or less cannot be divided by, so the point takes over the
        // previous velocity.
        const float interval = std::min(longestInterval, point.time - previousPointTime);
        // The lift repeats the last position, which is no stop.
        const bool isMeasured = interval > 0 && !(isLifting && worldPoint == previouPointPosition);
        point.velocity = isMeasured ? distance(previouPointPosition, worldPoint) / interval : previousVelocity;
    }
    previouPointPosition = worldPoint;
    previousPointTime = point.time;
    previousVelocity = point.velocity;
}

void BrushContext::applyFilters() {
    // Runs when the pass is left, by an exception too. With 10 final marks so far, a pass that
    // adds 3 final and 2 temporary ones numbers them 10 to 14; the next starts at 13, where the
    // temporary ones are made again.
    const ScopeExit release([this] {
        releasePoints(drawPoints);
        releasePoints(tempDrawPoints);
        finalMarks += std::exchange(newFinalMarks, 0);
    });
    brush()->StartFilter->Apply(*this);
}

Point* BrushContext::getNewPoint(const Point* copy_from) {
    if (FAILED_IF(copy_from == null)) return newPoint(-1);
    Point* point = pointPool->take();
    point->copyFrom(*copy_from);
    return point;
}

Point* BrushContext::newPoint(int id) {
    Point* point = pointPool->take();
    point->reset();
    point->id = id;
    return point;
}

void BrushContext::releasePoint(Point* p) {
    p->id = -1;
    pointPool->free.push_back(p);
}

// The list must be emptied as well: a point released twice would be handed out to two users.
void BrushContext::releasePoints(Points& points) {
    for (Point* point : points) releasePoint(point);
    points.clear();
}

void BrushContext::removeLastPoint() {
    if (basePoints.empty()) return;
    releasePoint(basePoints.back());
    basePoints.pop_back();
}

void BrushContext::removeLastSecondPoint() {
    if (basePoints.size() < 3) return;
    // From a, b, c the swap makes a, c, b, and removing the last leaves a, c.
    std::swap(basePoints.end()[-2], basePoints.back());
    removeLastPoint();
}

void BrushContext::removeFirstPoint() {
    if (basePoints.empty()) return;
    releasePoint(basePoints.front());
    basePoints.pop_front();
}

Point* BrushContext::getBasePoint(int id, int offset) const {
    // Ids and indices drift apart once first points are removed. In a window with ids 4, 5, 6, id
    // 5 and offset 1 give index 2, the point 6. A missing id needs its own test, because the end
    // plus a negative offset would be a valid index.
    const auto found = std::ranges::find(basePoints, id, &Point::id);
    const ptrdiff_t index = found - basePoints.begin() + offset;
    if (failedIf(found == basePoints.end() || index < 0 || index >= std::ssize(basePoints),
                 "can not find point id=", id))
        return nullptr;
    return basePoints[index];
}

const BrushContext::Points& BrushContext::getDrawPoints() {
    if (isLastPointInLine) {
        // The pointers move over and are not released here. This comes before the symmetry step so
        // that the last temporary marks get their copies too.
        drawPoints.insert(drawPoints.end(), tempDrawPoints.begin(), tempDrawPoints.end());
        tempDrawPoints.clear();
    }
    SymmetryController::singleton()->symmetry(drawPoints);
    return drawPoints;
}

const BrushContext::Points& BrushContext::getTempDrawPoints() {
    SymmetryController::singleton()->symmetry(tempDrawPoints);
    return tempDrawPoints;
}

std::string BrushContext::ToString() const {
    return concat("time\n  ", Time::now(), "\n", listed("basePoints", basePoints),
                  listed("tempDrawPoints", tempDrawPoints), listed("drawPoints", drawPoints));
}

}  // namespace mavu::Lumbrix::Tools
