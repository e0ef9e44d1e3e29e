/*
 * Changes single coordinates by reading the whole vector, replacing one entry and writing it back,
 * and measures a UI rectangle in the world.
 */
#include "foundation/helpers/TransformEx.h"

#include "engine/widgets/RectTransform.h"
#include "foundation/helpers/GeometryEx.h"

namespace mavu {
namespace {

// Works on its own copy. `axis` is 0, 1 or 2 for x, y or z.
Vector3 with(Vector3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

void TransformEx::setLocalPosition(const Ref<Transform>& t, int axis, float value) {
    t->setLocalPosition(with(t->localPosition(), axis, value));
}

void TransformEx::setPosition(const Ref<Transform>& t, int axis, float value) {
    t->setPosition(with(t->position(), axis, value));
}

void TransformEx::setLocalEulerAngles(const Ref<Transform>& t, int axis, float value) {
    t->setLocalEulerAngles(with(t->localEulerAngles(), axis, value));
}

void TransformEx::setEulerAngles(const Ref<Transform>& t, int axis, float value) {
    t->setEulerAngles(with(t->eulerAngles(), axis, value));
}

void TransformEx::setLocalScale(const Ref<Transform>& t, int axis, float value) {
    t->setLocalScale(with(t->localScale(), axis, value));
}

void TransformEx::setAnchoredPosition(const Ref<RectTransform>& t, int axis, float value) {
    t->setAnchoredPosition3D(with(t->anchoredPosition3D(), axis, value));
}

Rect TransformEx::getWorldRect(const Ref<RectTransform>& rt) {
    // Starts with no size at the pivot, so a pivot outside the corners widens the result: with the
    // pivot at x = 5 and corners from 0 to 4, the rectangle runs from 0 to 5.
    Rect rect(rt->position().xy(), Vector2::zero);
    for (const Vector3 corner : rt->worldCorners()) rect = RectEx::encapsulate(rect, corner.xy());
    return rect;
}

}  // namespace mavu
