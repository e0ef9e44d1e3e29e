#pragma once

#include "engine/core/Transform.h"

namespace mavu {

class RectTransform;

/// `setLocalPositionX(t, value)` and so on: each changes one coordinate and leaves the other two as they are.
class TransformEx {
public:
#define MAVU_AXIS_SETTERS(Type, setter)                                             \
    static void setter##X(const Ref<Type>& t, float value) { setter(t, 0, value); } \
    static void setter##Y(const Ref<Type>& t, float value) { setter(t, 1, value); } \
    static void setter##Z(const Ref<Type>& t, float value) { setter(t, 2, value); } \
    static void setter(const Ref<Type>& t, int axis, float value);

    MAVU_AXIS_SETTERS(Transform, setLocalPosition)
    MAVU_AXIS_SETTERS(Transform, setPosition)
    MAVU_AXIS_SETTERS(Transform, setLocalEulerAngles)
    MAVU_AXIS_SETTERS(Transform, setEulerAngles)
    MAVU_AXIS_SETTERS(Transform, setLocalScale)
    MAVU_AXIS_SETTERS(RectTransform, setAnchoredPosition)
#undef MAVU_AXIS_SETTERS

    /// In world x and y, around the four corners and the pivot.
    static Rect getWorldRect(const Ref<RectTransform>& rt);
};

}  // namespace mavu
