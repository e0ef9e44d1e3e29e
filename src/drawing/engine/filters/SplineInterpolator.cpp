#include "drawing/engine/filters/SplineInterpolator.h"

#include "drawing/engine/BrushContext.h"
#include "engine/core/Log.h"

namespace mavu::Lumbrix::Tools::Filters::Interpolators {
namespace {

constexpr bool temporarily = true, forGood = false;
/// In pixels. Without it a spacing of 0 would never get anywhere.
constexpr float shortestStep = 0.025f;

}  // namespace

bool SplineInterpolator::FilterBody(BrushContext& brushContext) {
    setupBrushPoints(brushContext);
    switch (brushContext.basePoints.size()) {
        case 0: Log::warning("No input base points here"); return false;
        case 1: handleOnePoint(); break;
        case 2: handleTwoPoints(); break;
        case 3: handleThreePoints(brushContext); break;
        case 4: HandleFourPoints(brushContext); break;
        case 5: HandleFivePoints(brushContext); break;
    }
    // The segments stop short of the newest point. Its own sample lets the open end reach the pen now, as it will once
    // the pen lifts there.
    if (size_t count = brushContext.basePoints.size(); count >= 3 && count <= MaxCount) addOnePoint(ps[4], temporarily);
    walkTemporary(brushContext);
    return true;
}

void SplineInterpolator::FilterFinalizer(BrushContext& brushContext) {
    while (brushContext.basePoints.size() >= MaxCount) brushContext.removeFirstPoint();
}

float SplineInterpolator::getSpacing(const BrushContext& context) const {
    return context.brush()->meshSize().x * spacingScale;
}

float SplineInterpolator::getStepScale(const BrushContext& context) const {
    return stepScale * (1 - 0.8f * context.brush()->size);
}

void SplineInterpolator::setupBrushPoints(const BrushContext& context) {
    ps = {};
    std::copy_n(context.basePoints.rbegin(), std::min(context.basePoints.size(), ps.size()), ps.rbegin());
}

void SplineInterpolator::handleOnePoint() { addOnePoint(ps[4], temporarily); }

void SplineInterpolator::handleTwoPoints() {
    addOnePoint(ps[3], temporarily);
    addOnePoint(ps[4], temporarily);
}

void SplineInterpolator::handleThreePoints(const BrushContext& context) {
    splineInterpolator(ps[2], ps[2], ps[3], ps[4], temporarily, context);
    splineInterpolator(ps[2], ps[3], ps[4], ps[4], temporarily, context);
}

void SplineInterpolator::HandleFourPoints(const BrushContext& context) {
    if (ps[1]->isFirstPoint()) splineInterpolator(ps[1], ps[1], ps[2], ps[3], temporarily, context);
    splineInterpolator(ps[1], ps[2], ps[3], ps[4], temporarily, context);
    splineInterpolator(ps[2], ps[3], ps[4], ps[4], temporarily, context);
}

void SplineInterpolator::HandleFivePoints(BrushContext& context) {
    if (ps[0]->isFirstPoint()) splineInterpolator(ps[0], ps[0], ps[1], ps[2], forGood, context);
    splineInterpolator(ps[0], ps[1], ps[2], ps[3], forGood, context);
    // The open end is sampled from where the final marks end, as the next pass will sample it once it is final.
    walkFinal(context);
    splineInterpolator(ps[1], ps[2], ps[3], ps[4], temporarily, context);
    splineInterpolator(ps[2], ps[3], ps[4], ps[4], temporarily, context);
}

void SplineInterpolator::splineInterpolator(const Point* _p0, const Point* _p1, const Point* _p2, const Point* _p3,
                                            bool temporary, const BrushContext& context) const {
    addOnePoint(_p1, temporary);
    const auto span = [](const Point* a, const Point* b) { return (b->position - a->position).sqrLength(); };
    const float count = std::pow(span(_p1, _p2) + (span(_p0, _p1) + span(_p2, _p3)) / 2, 0.4f) * getStepScale(context);
    if (!(count > 1) || !std::isfinite(count)) return;
    for (float dt = 1 / count, t = dt; t < 1; t += dt)
        _addDrawPoint(addSplineInterpolatedPoint(*_p0, *_p1, *_p2, *_p3, t), temporary);
}

Point* SplineInterpolator::addSplineInterpolatedPoint(const Point& _p0, const Point& _p1, const Point& _p2,
                                                      const Point& _p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    const float w0 = (-t3 + 2 * t2 - t) / 2, w2 = (-3 * t3 + 4 * t2 + t) / 2, w3 = (t3 - t2) / 2;
    Point* sample = BrushContext::newPoint(_p1.id);
    // Measured from the second point, so that a value which all four share comes out exactly.
    sample->setEach([&](auto member) {
        const auto& base = _p1.*member;
        return base + (_p0.*member - base) * w0 + (_p2.*member - base) * w2 + (_p3.*member - base) * w3;
    });
    return sample;
}

void SplineInterpolator::addOnePoint(const Point* basePoint, bool temporary) {
    _addDrawPoint(BrushContext::getNewPoint(basePoint), temporary);
}

void SplineInterpolator::_addDrawPoint(Point* p, bool temporary) {
    (temporary ? tempDrawPoints : drawPoints)->push_back(p);
}

void SplineInterpolator::walkFinal(BrushContext& context) {
    lastFinalMark = walk(*drawPoints, nullptr, forGood, context);
    // The next segment starts on the last mark, so that the spacing runs on without a gap or a double mark.
    if (Point* next = lastFinalMark ? context.getBasePoint(lastFinalMark->id, 1) : nullptr)
        next->copyFromWithoutId(*lastFinalMark);
}

void SplineInterpolator::walkTemporary(BrushContext& context) {
    walk(*tempDrawPoints, std::exchange(lastFinalMark, nullptr), temporarily, context);
    // The last final mark may be a sample.
    BrushContext::releasePoints(*drawPoints);
    BrushContext::releasePoints(*tempDrawPoints);
}

Point* SplineInterpolator::walk(const Samples& samples, Point* prev, bool temporary, BrushContext& context) const {
    const float spacing = getSpacing(context);
    for (Point* sample : samples) {
        if (prev) {
            if (Point* last = addLinearInterpolatedPoint(*prev, *sample, spacing, temporary, context)) prev = last;
            prev->id = sample->id;
        } else if (sample->isFirstPoint()) {
            context.addDrawPoint(prev = BrushContext::getNewPoint(sample), temporary);
        } else {
            prev = sample;
        }
    }
    return prev;
}

Point* SplineInterpolator::addLinearInterpolatedPoint(const Point& start, const Point& end, float _spacing,
                                                      bool temporary, BrushContext& context) {
    const float weight = (start.scale * start.pressure + end.scale * end.pressure) / 2;
    const float step = std::max(shortestStep, _spacing * std::max(minPressureMultSpacing, weight));
    const float length = distance(start.position, end.position);
    if (!(length > step) || !std::isfinite(length)) return nullptr;

    Point* mark = nullptr;
    for (float share = step / length, t = share; t < 1; t += share) {
        mark = BrushContext::newPoint(start.id);
        mark->setEach([&](auto member) { return lerpUnclamped(start.*member, end.*member, t); });
        context.addDrawPoint(mark, temporary);
    }
    return mark;
}

void SplineInterpolator::describe(Class<SplineInterpolator>& c) {
    c.base<FilterWithNextNode>();
    c.field("spacingScale", &SplineInterpolator::spacingScale);
    c.field("stepScale", &SplineInterpolator::stepScale);
}

}  // namespace mavu::Lumbrix::Tools::Filters::Interpolators
