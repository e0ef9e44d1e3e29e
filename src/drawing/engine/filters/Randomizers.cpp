/*
 * Moves, turns, scales or recolours points by chance that can be repeated. For each point a fresh
 * Chance is built from the stroke's seed, the filter's type and the point's place, and the filter
 * draws its values from it one after another. The order of those draws is therefore part of the
 * result: adding one in front changes the values behind it. Filters for marks go through
 * forEachPlace, which falls back on the input points while there are no marks.
 */
#include "drawing/engine/filters/Randomizers.h"

#include <typeinfo>

#include "drawing/engine/BrushContext.h"

namespace mavu::Lumbrix::Tools::Filters {
namespace {

// Each step can be reversed (the multipliers are odd), so different inputs give different results.
// 0 stays 0.
uint32_t scrambled(uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352du;
    value ^= value >> 15;
    value *= 0x846ca68bu;
    return value ^ (value >> 16);
}

/// What chance gives one point: a row of values that follows from the stroke, the filter and the point's place.
class Chance {
public:
    // Scrambling between the xors keeps the parts apart: with a bare xor, seed 5 at place 3 would
    // equal seed 3 at place 5. hash_code is only guaranteed to stay the same within one run of the
    // program.
    Chance(uint32_t strokeSeed, const std::type_info& filter, int place)
        : state(scrambled(strokeSeed ^ scrambled(uint32_t(filter.hash_code()) ^ scrambled(uint32_t(place))))) {}

    /// In [0, 1], as the shared generator's.
    float value() {
        // The added constant moves a state of 0 on, which would otherwise return 0 for ever.
        state = scrambled(state + 0x9e3779b9u);
        // The upper 24 bits fit a float exactly, and their largest value divides to exactly 1.
        return float(state >> 8) / float(0xFFFFFF);
    }
    float range(float min, float max) { return min + (max - min) * value(); }
    Vector2 insideUnitCircle() {
        Vector2 point;
        // Draws from the square until a point falls inside the circle. The braces fix the order, x
        // before y. The number of draws varies, yet repeats for the same point.
        do point = {range(-1, 1), range(-1, 1)};
        while (point.sqrLength() > 1);
        return point;
    }

private:
    uint32_t state;
};

}  // namespace

// Defined here and not in the header, since Chance is local to this file; the filters that call
// these templates have to be here as well.
template <class Change>
void ChanceFilter::forEachPlace(BrushContext& context, Change change) {
    if (!context.hasDrawPoints()) return forEachNewInputPoint(context, change);
    context.forDrawOrWindowInPlace([&](Point& point, int place) {
        // typeid gives the derived class, so different kinds of filter get different chances at
        // one place, while two of the same kind get the same.
        Chance chance(context.strokeSeed(), typeid(*this), place);
        change(point, chance);
    });
}

template <class Change>
void ChanceFilter::forEachNewInputPoint(BrushContext& context, Change change) {
    const std::deque<Point*>& window = context.basePoints;
    for (size_t i = seen.takeNew(context); i < window.size(); ++i) {
        Chance chance(context.strokeSeed(), typeid(*this), window[i]->id);
        change(*window[i], chance);
    }
}

bool MoveToRandomOffset::FilterBody(BrushContext& context) {
    // A radius of 50 at a brush size of 0.5 reaches 25 pixels; a pressure of 0.4 then cuts that to
    // 10.
    const float reach = radius * (multiplyToBrushSize ? context.brush()->size : 1);
    forEachPlace(context, [&](Point& point, Chance& chance) {
        point.position += chance.insideUnitCircle() * reach * (multiplyToPressure ? point.pressure : 1);
        // Drawn after the offset, so switching randomRotation does not change where the marks
        // land.
        if (randomRotation) point.rotation = chance.range(0, 360);
    });
    return true;
}

void MoveToRandomOffset::describe(Class<MoveToRandomOffset>& c) {
    c.base<FilterWithNextNode>();
    c.field("radius", &MoveToRandomOffset::radius);
    c.field("randomRotation", &MoveToRandomOffset::randomRotation);
    c.field("multiplyToBrushSize", &MoveToRandomOffset::multiplyToBrushSize);
    c.field("multiplyToPressure", &MoveToRandomOffset::multiplyToPressure);
}

namespace Randomizers {

bool RandomColor::FilterBody(BrushContext& context) {
    // Even behind the interpolator this colours input points, not single marks.
    forEachNewInputPoint(context, [](Point& point, Chance& chance) {
        const float red = chance.value(), green = chance.value();
        point.color = Color{red, green, chance.value()};
    });
    return true;
}

bool RandomRotation::FilterBody(BrushContext& context) {
    forEachNewInputPoint(context,
                         [this](Point& point, Chance& chance) { point.rotation = chance.range(MinAngle, MaxAngle); });
    return true;
}

void RandomRotation::describe(Class<RandomRotation>& c) {
    c.base<FilterWithNextNode>();
    c.field("MinAngle", &RandomRotation::MinAngle);
    c.field("MaxAngle", &RandomRotation::MaxAngle);
}

bool RandomScale::FilterBody(BrushContext& context) {
    const float size = context.brush()->size;
    forEachNewInputPoint(context,
                         [&](Point& point, Chance& chance) { point.scale = size * chance.range(ScaleMin, ScaleMax); });
    return true;
}

void RandomScale::describe(Class<RandomScale>& c) {
    c.base<FilterWithNextNode>();
    c.field("ScaleMax", &RandomScale::ScaleMax);
    c.field("ScaleMin", &RandomScale::ScaleMin);
}

bool JitterScale::FilterBody(BrushContext& context) {
    // Works on the scale that is already there, so it belongs behind any filter that assigns one.
    forEachPlace(context, [this](Point& point, Chance& chance) { point.scale *= chance.range(ScaleMin, ScaleMax); });
    return true;
}

void JitterScale::describe(Class<JitterScale>& c) {
    c.base<FilterWithNextNode>();
    c.field("ScaleMax", &JitterScale::ScaleMax);
    c.field("ScaleMin", &JitterScale::ScaleMin);
}

bool JitterPosition::FilterBody(BrushContext& context) {
    forEachPlace(context, [this](Point& point, Chance& chance) {
        const float angle = 2 * Pi * chance.value();
        // Folding the sum of two makes every place in the circle as likely as any other.
        const float sum = chance.value() + chance.value();
        // A sum of 1.4 folds to 0.6, which moves the point 3 pixels at an Offset of 5.
        point.position += Vector2(std::cos(angle), std::sin(angle)) * Offset * (sum > 1 ? 2 - sum : sum);
    });
    return true;
}

void JitterPosition::describe(Class<JitterPosition>& c) {
    c.base<FilterWithNextNode>();
    c.field("Offset", &JitterPosition::Offset);
}

}  // namespace Randomizers
}  // namespace mavu::Lumbrix::Tools::Filters
