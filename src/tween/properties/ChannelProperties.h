#pragma once

#include "tween/properties/Channels.h"
#include "tween/properties/FixedProperties.h"

namespace mavu {

/// Moves one channel, such as "localScalex", and leaves the others to whoever else moves them.
struct TweenTransformFloatProperty : TweenFloatProperty, tweening::TransformChannels {
    TweenTransformFloatProperty(Ref<Transform> target_, std::string_view floatProperty) : TransformChannels{target_} {
        aimAt(TweenObject::borrowed(this), floatProperty);
    }
};

struct TweenRectTransformFloatProperty : TweenFloatProperty, tweening::RectTransformChannels {
    TweenRectTransformFloatProperty(Ref<RectTransform> target_, std::string_view floatProperty)
        : RectTransformChannels{target_} {
        aimAt(TweenObject::borrowed(this), floatProperty);
    }
};

}  // namespace mavu
