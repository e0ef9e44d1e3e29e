/*
 * Gives the manipulators what their drags have in common: pointer positions become points or turns
 * in the world, and undo and redo actions go into the history. Pointer rays come from the camera
 * that took the press, whereas rollBy() uses the main camera. Recorded actions are wrapped so that
 * running one also refreshes the helpers.
 */
#include "scene/manipulators/Dragging.h"

#include "engine/render/Camera.h"
#include "foundation/undo/QmUndoManager.h"
#include "scene/Services.h"
#include "scene/objects/QmSceneRoot.h"

namespace mavu {
namespace {

/// Handles ride on what they move, so they have to be turned to the camera again afterwards.
std::function<void()> thenRefresh(std::function<void()> action) {
    return [action = std::move(action)] {
        action();
        QmSceneRoot::singleton()->updateAllHelpers();
    };
}

}  // namespace

std::optional<Vector3> pointerOn(const Plane& plane, const PointerEvent& event) {
    const Ray ray = event.pressEventCamera()->screenPointToRay(event.position);
    const std::optional<float> distance = plane.hit(ray);
    return distance ? std::optional(ray.at(*distance)) : std::nullopt;
}

std::optional<Vector3> pointerBeside(Vector3 point, const PointerEvent& event) {
    return pointerOn(Plane::through(point, event.pressEventCamera()->transform()->forward()), event);
}

Quaternion rollBy(Vector2 degrees) {
    // The right-hand factor acts first: the pitch about the view's right axis, then the yaw about
    // the world's up. A movement of (10, 0) is a turn of -10 degrees about up. A main camera must
    // exist, since its transform is dereferenced.
    return Quaternion::angleAxis(-degrees.x, Vector3::up) * Quaternion::angleAxis(degrees.y, viewTransform()->right());
}

void openUndoEntry(const std::string& tag, std::function<void()> undo) {
    if (const Ref<QmUndoManager> history = workspace().undoManager())
        history->addUndo(tag, thenRefresh(std::move(undo)));
}

void closeUndoEntry(const std::string& tag, std::function<void()> redo) {
    if (const Ref<QmUndoManager> history = workspace().undoManager())
        history->addRedo(tag, thenRefresh(std::move(redo)));
}

Ref<Transform> viewTransform() {
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->transform() : nullptr;
}

}  // namespace mavu
