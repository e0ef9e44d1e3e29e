/*
 * Writes colour, scale and rotation into the points of a pass, from pressure, speed, direction or
 * the brush's own settings. Filters that simply assign a value do so for the whole window on every
 * pass, and get the same result each time. Those whose result builds on other points ask `seen`
 * which input points are new, and so leave finished ones alone. Since most of them overwrite what
 * is there, their order in the chain decides which value survives.
 */
#include "drawing/engine/filters/PropertyBinders.h"

#include <optional>

#include "drawing/engine/BrushContext.h"
#include "engine/core/Log.h"

namespace mavu::Lumbrix::Tools::Filters {
namespace {

/// Gives each later point of the window that is new what `valueOf(first, point)` says, and the stroke's first point
/// that of the second.
template <class ValueOf>
void bindFromFirstPoint(BrushContext& context, SeenInputPoints& seen, float Point::*member, ValueOf valueOf) {
    const std::deque<Point*>& window = context.basePoints;
    // Taken before the size check, so a lone first point counts as seen although it has no value
    // yet. With a window of A alone this gives 0; when B joins it gives 1, and when C joins, 2.
    const size_t firstNew = seen.takeNew(context);
    if (window.size() < 2) return;
    // Every new point is measured against the front of the window, not against its direct
    // neighbour: if B and C arrive together behind A, both are compared with A.
    const Point first = *window.front();
    // Starts at 1 at the earliest, because the front point has nothing before it to be compared
    // with.
    for (size_t i = std::max<size_t>(firstNew, 1); i < window.size(); ++i)
        window[i]->*member = valueOf(first, *window[i]);
    // A firstNew of 0 or 1 means that the second point got its value in this very pass. Later
    // passes start at 2 or more and leave the first point as it is.
    if (firstNew <= 1 && window[0]->isFirstPoint()) window[0]->*member = window[1]->*member;
}

/// Linear between the two ends, and constant beyond them.
template <class End>
float atVelocity(float velocity, const End& min, const End& max, float End::*value) {
    // These two tests also keep equal velocities away from the division in inverseLerp. Between
    // the ends, with 1 at 500 and 0.1 at 10000, a velocity of 5250 is halfway and gives 0.55.
    if (velocity <= min.Velocity) return min.*value;
    if (velocity >= max.Velocity) return max.*value;
    return lerp(min.*value, max.*value, inverseLerp(min.Velocity, max.Velocity, velocity));
}

}  // namespace

// Multiplies the colour that the point already has, so a filter that assigns the colour must run
// before this one, or the fade is lost.
bool BindColorFromPressure::FilterBody(BrushContext& context) {
    context.forDrawOrWindow([this](Point& point) {
        // With a sizeStart of 0.2, a pressure of 0.1 gives 0.5, and 0.2 or more gives 1. A
        // sizeStart of 0 also gives 1, without dividing by it.
        const float factor = point.pressure < sizeStart && sizeStart > 0 ? point.pressure / sizeStart : 1;
        // The member and the enum share a name. Before `::` only types and namespaces are looked
        // up, so the labels mean the enum while the switch reads the member.
        switch (ChangeType) {
            case ChangeType::Alpha: point.color.a *= factor; break;
            case ChangeType::Red: point.color.r *= factor; break;
            case ChangeType::Green: point.color.g *= factor; break;
            case ChangeType::Blue: point.color.b *= factor; break;
            default: Log::error("//todo...  ChangeType=", ChangeType);
        }
    });
    return true;
}

void BindColorFromPressure::describe(Class<BindColorFromPressure>& c) {
    c.base<FilterWithNextNode>();
    c.field("ChangeType", &BindColorFromPressure::ChangeType);
    c.field("sizeStart", &BindColorFromPressure::sizeStart);
}

bool BindScaleFromDistanceFromPreviousPoint::FilterBody(BrushContext& context) {
    bindFromFirstPoint(context, seen, &Point::scale, [this](const Point& first, const Point& point) {
        const float length = distance(first.position, point.position), time = point.time - first.time;
        // Between -0.5 and 0.5, and 0 at exactly TimePerPixel. With the defaults, 10 pixels in
        // 0.015 seconds are 0.001 seconds a pixel too slow, which gives atan(0.1) / Pi, about
        // 0.032. Times 9 below, that adds about 0.29 to the scale. A length of 0 is kept out of
        // the division and leaves the scale as it was, within its limits.
        const float slowness = length > 0 ? std::atan((time / length - TimePerPixel) * TimeMult) / Pi : 0;
        return clamp(first.scale + slowness * (length < 1 ? length : length - 1), ScaleMin, ScaleMax);
    });
    return true;
}

void BindScaleFromDistanceFromPreviousPoint::describe(Class<BindScaleFromDistanceFromPreviousPoint>& c) {
    c.base<FilterWithNextNode>();
    c.field("TimePerPixel", &BindScaleFromDistanceFromPreviousPoint::TimePerPixel);
    c.field("TimeMult", &BindScaleFromDistanceFromPreviousPoint::TimeMult);
    c.field("ScaleMin", &BindScaleFromDistanceFromPreviousPoint::ScaleMin);
    c.field("ScaleMax", &BindScaleFromDistanceFromPreviousPoint::ScaleMax);
}

bool AlignAlongPath::FilterBody(BrushContext& context) {
    // Angles run on past a half turn: the interpolator would spin the tip right round between 179 and -179.
    std::optional<float> angle;
    bindFromFirstPoint(context, seen, &Point::rotation, [&](const Point& first, const Point& point) {
        // Fetched only once a new point turns up. Further new points of the same pass go on from
        // the angle just worked out.
        if (!angle) angle = context.getBasePoint(point.id, -1)->rotation;
        // The member `lerp` hides the function of that name, hence the qualified call. At 0.1 the
        // old direction keeps nine tenths of its weight, which smooths out a shaky hand.
        lastDelta = mavu::lerp(lastDelta, first.position - point.position, lerp);
        // Adds only the difference to the running angle: from 179 to a target of -179 that is 2,
        // giving 181. The direction runs from the point back to the first, so a pen moving right
        // yields 180 before AngleAdd.
        return *angle += deltaAngle(*angle, std::atan2(lastDelta.y, lastDelta.x) * Rad2Deg + AngleAdd);
    });
    // The smoothed direction lives on between passes, so without this the next stroke would start
    // out leaning the way this one ended.
    if (context.isLastPointInLine) lastDelta = Vector2::zero;
    return true;
}

void AlignAlongPath::describe(Class<AlignAlongPath>& c) {
    c.base<FilterWithNextNode>();
    c.field("AngleAdd", &AlignAlongPath::AngleAdd);
    c.field("lerp", &AlignAlongPath::lerp);
}

bool SetFixedAlpha::FilterBody(BrushContext& context) {
    context.forWindow([this](Point& point) { point.color.a = Alpha; });
    return true;
}

void SetFixedAlpha::describe(Class<SetFixedAlpha>& c) {
    c.base<FilterWithNextNode>();
    c.field("Alpha", &SetFixedAlpha::Alpha);
}

namespace PropertyBinders {

void VelocityAlphaProp::describe(Class<VelocityAlphaProp>& c) {
    c.field("Alpha", &VelocityAlphaProp::Alpha);
    c.field("Velocity", &VelocityAlphaProp::Velocity);
}

bool BindAlphaFromVelocity::FilterBody(BrushContext& context) {
    const float opacity = context.brush()->color().a;
    context.forWindow([&](Point& point) {
        // Assigned, not multiplied, so repeated passes agree, but an alpha set by an earlier
        // filter is replaced. The brush's opacity is worked in here: 0.55 from the velocity at an
        // opacity of 0.5 gives 0.275.
        point.color.a = atVelocity(point.velocity, Min, Max, &VelocityAlphaProp::Alpha) * opacity;
    });
    return true;
}

void BindAlphaFromVelocity::describe(Class<BindAlphaFromVelocity>& c) {
    c.base<FilterWithNextNode>();
    c.field("Min", &BindAlphaFromVelocity::Min);
    c.field("Max", &BindAlphaFromVelocity::Max);
}

void BindScaleFromVelocity::VelocityScaleProp::describe(Class<VelocityScaleProp>& c) {
    c.field("Scale", &VelocityScaleProp::Scale);
    c.field("Velocity", &VelocityScaleProp::Velocity);
}

bool BindScaleFromVelocity::FilterBody(BrushContext& context) {
    // The last point has no neighbour yet, and takes its own speed: at a scale of its own it would show as a knob.
    const auto bind = [this](const auto& points, size_t from) {
        for (size_t i = from; i < points.size(); ++i) {
            const float next = i + 1 < points.size() ? points[i + 1]->velocity : points[i]->velocity;
            points[i]->scale = atVelocity((points[i]->velocity + next) / 2, Min, Max, &VelocityScaleProp::Scale);
        }
    };
    // After the interpolator the marks themselves are bound, and `seen` is left alone. The final
    // and the temporary marks are separate runs: the last final mark does not look at the first
    // temporary one.
    if (context.hasDrawPoints()) {
        bind(context.drawPoints, 0);
        bind(context.tempDrawPoints, 0);
        return true;
    }
    // An input point is done once it has a neighbour. Worked out again after the interpolator has moved it onto the
    // last mark, it would change what was shown.
    const size_t firstNew = seen.takeNew(context);
    // Goes back one point, since the one that was last has just gained a neighbour. In a window of
    // 4 with firstNew 3, point 2 is now averaged with point 3, which takes its own speed. The test
    // for 0 keeps the unsigned index from wrapping.
    bind(context.basePoints, firstNew > 0 ? firstNew - 1 : 0);
    return true;
}

void BindScaleFromVelocity::describe(Class<BindScaleFromVelocity>& c) {
    c.base<FilterWithNextNode>();
    c.field("Min", &BindScaleFromVelocity::Min);
    c.field("Max", &BindScaleFromVelocity::Max);
}

bool BindColorFromLineConfig::FilterBody(BrushContext& context) {
    context.forWindow([color = context.brush()->color()](Point& point) { point.color = color; });
    return true;
}

bool BindScaleFromLineConfig::FilterBody(BrushContext& context) {
    Log::error("BindScaleFromLineConfig");
    context.forWindow([size = context.brush()->size](Point& point) { point.scale = size; });
    return true;
}

bool BindRotation::FilterBody(BrushContext& context) {
    context.forWindow([this](Point& point) { point.rotation = Rotation; });
    return true;
}

void BindRotation::describe(Class<BindRotation>& c) {
    c.base<FilterWithNextNode>();
    c.field("Rotation", &BindRotation::Rotation);
    c.field("RandomByOneDraw", &BindRotation::RandomByOneDraw);
}

}  // namespace PropertyBinders
}  // namespace mavu::Lumbrix::Tools::Filters
