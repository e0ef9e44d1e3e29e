#pragma once

#include "engine/widgets/events/PointerEvent.h"

namespace mavu {

/// Where the pointer's ray meets the plane; none when that is behind the camera.
std::optional<Vector3> pointerOn(const Plane& plane, const PointerEvent& event);

/// The same for the plane through `point` that faces the camera which took the press.
std::optional<Vector3> pointerBeside(Vector3 point, const PointerEvent& event);

/// The world turn of something that is rolled like a ball by a movement of so many degrees across the screen.
Quaternion rollBy(Vector2 degrees);

/// The two halves of an entry in the posing workspace's history. Without a main screen nothing is recorded.
void openUndoEntry(const std::string& tag, std::function<void()> undo);
void closeUndoEntry(const std::string& tag, std::function<void()> redo);

/// The main camera's.
Ref<Transform> viewTransform();

}  // namespace mavu
