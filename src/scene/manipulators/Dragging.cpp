#include "scene/manipulators/Dragging.h"

#include "engine/render/Camera.h"

namespace mavu {

std::optional<Vector3> pointerOn(const Plane& plane, const PointerEvent& event) {
    const Ray ray = event.pressEventCamera()->screenPointToRay(event.position);
    const std::optional<float> distance = plane.hit(ray);
    return distance ? std::optional(ray.at(*distance)) : std::nullopt;
}

std::optional<Vector3> pointerBeside(Vector3 point, const PointerEvent& event) {
    return pointerOn(Plane::through(point, event.pressEventCamera()->transform()->forward()), event);
}

Quaternion rollBy(Vector2 degrees) {
    return Quaternion::angleAxis(-degrees.x, Vector3::up) * Quaternion::angleAxis(degrees.y, viewTransform()->right());
}

Ref<Transform> viewTransform() {
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->transform() : nullptr;
}

}  // namespace mavu
