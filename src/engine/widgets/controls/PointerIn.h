#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/events/PointerEvent.h"

namespace mavu {

/// Where a pressed pointer is in the coordinates of a rectangle.
inline Vector2 pointerIn(const PointerEvent& event, const RectTransform& rect) {
    return rect.screenToLocal(event.position, event.pressEventCamera()).value_or(Vector2::zero);
}

}  // namespace mavu
