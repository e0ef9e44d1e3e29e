#include "drawing/engine/filters/Randomizers.h"

#include "drawing/engine/BrushContext.h"
#include "engine/math/Random.h"

namespace mavu::Lumbrix::Tools::Filters {

bool MoveToRandomOffset::FilterBody(BrushContext& context) {
    const float reach = radius * (multiplyToBrushSize ? context.brush()->size : 1);
    context.forDrawOrWindow([&](Point& point) {
        point.position += Random::insideUnitCircle() * reach * (multiplyToPressure ? point.pressure : 1);
        if (randomRotation) point.rotation = Random::range(0.f, 360.f);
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
    context.forWindow([](Point& point) { point.color = Color{Random::value(), Random::value(), Random::value()}; });
    return true;
}

bool RandomRotation::FilterBody(BrushContext& context) {
    context.forWindow([this](Point& point) { point.rotation = Random::range(MinAngle, MaxAngle); });
    return true;
}

void RandomRotation::describe(Class<RandomRotation>& c) {
    c.base<FilterWithNextNode>();
    c.field("MinAngle", &RandomRotation::MinAngle);
    c.field("MaxAngle", &RandomRotation::MaxAngle);
}

bool RandomScale::FilterBody(BrushContext& context) {
    const float size = context.brush()->size;
    context.forWindow([&](Point& point) { point.scale = size * Random::range(ScaleMin, ScaleMax); });
    return true;
}

void RandomScale::describe(Class<RandomScale>& c) {
    c.base<FilterWithNextNode>();
    c.field("ScaleMax", &RandomScale::ScaleMax);
    c.field("ScaleMin", &RandomScale::ScaleMin);
}

bool JitterScale::FilterBody(BrushContext& context) {
    context.forDrawOrWindow([this](Point& point) { point.scale *= Random::range(ScaleMin, ScaleMax); });
    return true;
}

void JitterScale::describe(Class<JitterScale>& c) {
    c.base<FilterWithNextNode>();
    c.field("ScaleMax", &JitterScale::ScaleMax);
    c.field("ScaleMin", &JitterScale::ScaleMin);
}

bool JitterPosition::FilterBody(BrushContext& context) {
    context.forDrawOrWindow([this](Point& point) {
        const float angle = 2 * Pi * Random::value();
        // Folding the sum of two makes every place in the circle as likely as any other.
        const float sum = Random::value() + Random::value();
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
