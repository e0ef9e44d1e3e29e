#pragma once

#include "engine/core/Component.h"

namespace mavu {

class Camera;
class Raycaster;

/// One thing under a pointer.
struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Raycaster> module;  ///< The ray caster that found it.
    float distance = 0;     ///< From the camera's near plane.
    int index = 0;          ///< In the order in which results were added.
    int depth = 0;          ///< Of a graphic on its canvas: higher is in front.
    int sortingOrder = 0;
    Vector3 worldPosition, worldNormal;
    Vector2 screenPosition;
};

enum class PointerButton { Left, Right, Middle };

/// The state of one finger or mouse button. It is updated in place and keeps its address as long as the event system
/// lives, so a handler may hold on to it. Positions are screen pixels from the bottom left.
struct PointerEvent {
    static constexpr int mouseId = -1;

    int pointerId = mouseId;  ///< A finger's id; -1, -2 and -3 for the left, right and middle button.
    PointerButton button = PointerButton::Left;  ///< Fingers count as the left one.
    Vector2 position;
    Vector2 delta;  ///< Since the previous frame.
    Vector2 pressPosition;
    Vector2 scrollDelta;  ///< Wheel steps; y is positive away from the user.
    float pressure = 1;
    int clickCount = 0;  ///< 2 from the second press of a double click on.

    bool hoverOnly = false;        ///< Nothing is pressed: ray casters skip their costly tests.
    bool dragging = false;         ///< Still true during the up, click and end-drag of the release.
    bool useDragThreshold = true;  ///< A potential-drag handler may clear it, to drag from the first pixel.
    bool eligibleForClick = false;

    RaycastResult currentRaycast, pressRaycast;
    Ref<SceneObject> pointerPress;  ///< The object that took the press and will get the release.
    Ref<SceneObject> pointerDrag;   ///< The object that takes, or would take, a drag.

    bool isLeft() const { return button == PointerButton::Left; }
    bool isTouch() const { return pointerId >= 0; }
    /// The camera through which the press hit; none on an overlay canvas.
    Ref<Camera> pressEventCamera() const;
};

}  // namespace mavu
