/*
 * Logs an error where a filter's work would be and returns true, leaving the points untouched. Two
 * bodies do this, one for each base class, and the filters derived from them inherit the call. The
 * describe functions register settings under the names of their members, so a brush's values can
 * be held even though no body here reads them.
 */
#include "drawing/engine/filters/Placeholders.h"

#include "engine/core/Log.h"

namespace mavu::Lumbrix::Tools {

using namespace Filter;
using namespace Filters::Interpolators;
using namespace Filters::PropertyBinders;
using namespace Filters::Randomizers;

bool PlaceholderFilter::FilterBody(BrushContext&) {
    Log::error("//todo...");
    return true;
}

bool RetiredFilter::FilterBody(BrushContext&) {
    Log::error("//remove...");
    return true;
}

void IgnorePositionsCloseThanSpacing::describe(Class<IgnorePositionsCloseThanSpacing>& c) {
    // Names FilterWithNextNode and passes over PlaceholderFilter, which has no describe and no
    // fields of its own, so no setting is lost.
    c.base<FilterWithNextNode>();
    c.field("spacing", &IgnorePositionsCloseThanSpacing::spacing);
}

void VelocityBlurProp::describe(Class<VelocityBlurProp>& c) {
    c.field("Blur", &VelocityBlurProp::Blur);
    c.field("Velocity", &VelocityBlurProp::Velocity);
}

void BindBlurFromVelocity::describe(Class<BindBlurFromVelocity>& c) {
    c.base<FilterWithNextNode>();
    c.field("EnableX", &BindBlurFromVelocity::EnableX);
    c.field("EnableY", &BindBlurFromVelocity::EnableY);
    // Min and Max are structs that register their own fields in VelocityBlurProp::describe, so
    // only the pair is named here.
    c.field("Min", &BindBlurFromVelocity::Min);
    c.field("Max", &BindBlurFromVelocity::Max);
}

void BindHueOffsetFromVelocity::VelocityHueProp::describe(Class<VelocityHueProp>& c) {
    c.field("Hue", &VelocityHueProp::Hue);
    c.field("Velocity", &VelocityHueProp::Velocity);
}

void BindHueOffsetFromVelocity::describe(Class<BindHueOffsetFromVelocity>& c) {
    c.base<FilterWithNextNode>();
    c.field("Min", &BindHueOffsetFromVelocity::Min);
    c.field("Max", &BindHueOffsetFromVelocity::Max);
}

void RandomClippingMaskOnBegining::describe(Class<RandomClippingMaskOnBegining>& c) {
    c.base<FilterWithNextNode>();
    c.field("baseVector", &RandomClippingMaskOnBegining::baseVector);
}

void LinearInterpolator::describe(Class<LinearInterpolator>& c) {
    c.base<FilterWithNextNode>();
    c.field("spacing", &LinearInterpolator::spacing);
}

}  // namespace mavu::Lumbrix::Tools
