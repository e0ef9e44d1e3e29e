/*
 * Registers the layout vectors of a RectTransform by name, each with the getter and setter that
 * belong together, so that tweens can find them. The strings are the lookup names and do not
 * follow a renamed C++ method.
 */
#include "engine/widgets/RectTransform.h"
#include "tween/properties/Channels.h"

namespace mavu::tweening {

void RectTransformChannels::describe(Class<RectTransformChannels>& c) {
    using R = RectTransform;
    // This points to a member, not to an object, so one description serves all instances.
    constexpr auto owner = &RectTransformChannels::_rectTransform;
    describeChannels(c, owner, "anchoredPosition", &R::anchoredPosition, &R::setAnchoredPosition);
    describeChannels(c, owner, "anchoredPosition3D", &R::anchoredPosition3D, &R::setAnchoredPosition3D);
    describeChannels(c, owner, "anchorMax", &R::anchorMax, &R::setAnchorMax);
    describeChannels(c, owner, "anchorMin", &R::anchorMin, &R::setAnchorMin);
    describeChannels(c, owner, "offsetMax", &R::offsetMax, &R::setOffsetMax);
    describeChannels(c, owner, "offsetMin", &R::offsetMin, &R::setOffsetMin);
    describeChannels(c, owner, "pivot", &R::pivot, &R::setPivot);
    describeChannels(c, owner, "sizeDelta", &R::sizeDelta, &R::setSizeDelta);
    // TransformChannels registers this name too, so it can be used with either class.
    describeChannels(c, owner, "localPosition", &R::localPosition, &R::setLocalPosition);
}

}  // namespace mavu::tweening
