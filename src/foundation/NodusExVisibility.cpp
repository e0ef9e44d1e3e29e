/*
 * Switches scene parts on and off and tests boxes and points against a camera's frustum.
 * Visibility changes go through one template that sets the enabled flag on all components of a
 * kind, and the count it returns decides whether the object's own active flag must serve instead.
 * The frustum tests work on signed distances to the camera's planes.
 */
#include "foundation/NodusEx.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Graphic.h"

namespace mavu {
namespace {

/// Gives the number of components found.
template <class T>
size_t enableAll(NodusEx::Node root, bool enabled) {
    // Inactive objects are included, so a part that is activated later already has the right
    // enabled flag.
    const std::vector<Ref<T>> components = root->getAllInChildren<T>(Inactive::Include);
    for (const Ref<T>& component : components)
        if (component) component->setEnabled(enabled);
    // Counts what was found, not what changed, so repeating a call gives the same number.
    return components.size();
}

}  // namespace

void NodusEx::setActive(Node self, std::string_view path, bool on) {
    if (FAILED_IF(self == null, path)) return;
    const Ref<Transform> part = self->find(path);
    if (!failedIf(!part, "part == null  path=", path)) part->setActive(on);
}

void NodusEx::visible(Node self, bool v) {
    if (FAILED_IF(self == null)) return;
    if (self->layer() == Layer::UI) return UIEx::uiVisible(self, v);

    size_t switched = enableAll<Renderer>(self, v);
    switched += enableAll<Graphic>(self, v);
    switched += enableAll<Collider>(self, v);
    // Two renderers and one collider give 3: the object stays active and hears `onVisible`. With 0
    // there is nothing to switch but the object itself.
    if (switched == 0)
        self->setActive(v);
    else
        self->broadcast("onVisible", v);
}

void NodusEx::collidersEnable(Node self, bool v) {
    if (!FAILED_IF(self == null)) enableAll<Collider>(self, v);
}

bool NodusEx::isVisibleFrom(Node c, const Ref<Camera>& camera) {
    const Ref<Renderer> renderer = _getComponent<Renderer>(c);
    if (FAILED_IF(renderer == null) || FAILED_IF(camera == null)) return false;
    const Bounds box = renderer->bounds();
    return std::ranges::all_of(camera->frustumPlanes(), [&box](const Plane& plane) {
        // `max(n, -n)` is the normal with its signs dropped, so `reach` is the box's half-size
        // along it. Extents (1, 2, 3) and normal (0, -1, 0) give 2: the box fails this plane once
        // its centre lies more than 2 behind it.
        const float reach = dot(box.extents, max(plane.normal, -plane.normal));
        return plane.distanceTo(box.center) + reach >= 0;
    });
}

bool NodusEx::testPointInPlanes(std::span<const Plane> planes, Vector3 point) {
    // A point exactly on a plane counts as outside, whereas a box that just touches one passes
    // above.
    return std::ranges::all_of(planes, [point](const Plane& plane) { return plane.distanceTo(point) > 0; });
}

bool NodusEx::testPointInFrustum(const Ref<Camera>& camera, Vector3 point) {
    return !FAILED_IF(camera == null) && testPointInPlanes(camera->frustumPlanes(), point);
}

}  // namespace mavu
