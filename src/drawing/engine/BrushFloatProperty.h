#pragma once

#include "drawing/Lumbrix.h"

namespace mavu::Lumbrix::Tools {

enum class BrushPropertyType { Fixed, Adjustable };

/// A value of a brush that the user may or may not change.
struct BrushFloatProperty {
    BrushPropertyType PropertyType = BrushPropertyType::Fixed;
    float Value = 0;
};

struct SpacingProperty : BrushFloatProperty {
    float GetSpacingValue(const BrushContext& /*context*/) const { return Value; }
};

}  // namespace mavu::Lumbrix::Tools
