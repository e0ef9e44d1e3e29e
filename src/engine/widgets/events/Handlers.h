#pragma once

// What a component implements to hear of pointers. An event goes to the object that was hit, or to its nearest
// ancestor with an enabled handler of that kind, and there to every enabled one.

#include "engine/widgets/events/PointerEvent.h"

namespace mavu {

/// The pointer came onto the object or one of its descendants.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEvent& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(PointerEvent& event) = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is by then.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEvent& event) = 0;
};

/// Pressed and released on the same object.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEvent& event) = 0;
};

/// At the press, for the object that would take a drag.
struct IPotentialDragHandler {
    virtual ~IPotentialDragHandler() = default;
    virtual void onPotentialDrag(PointerEvent& event) = 0;
};

/// Like the end of a drag, it only reaches an object that has a drag handler.
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEvent& event) = 0;
};

/// Once for every frame in which the pointer moved.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEvent& event) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEvent& event) = 0;
};

/// The wheel turned.
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void onScroll(PointerEvent& event) = 0;
};

/// Its object became the selected one. A press on such an object does not clear the selection.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void onSelect() = 0;
};

struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void onDeselect() = 0;
};

}  // namespace mavu
