/*
 * Turns a pointer position into hits for the event system in two passes. The first casts a ray
 * through the event camera against colliders under the final mask. If that finds nothing and the
 * event is more than a hover, the second tests the model meshes of items that have a marker, and
 * reports the marker in place of the mesh.
 */
#include "scene/manipulators/QmPhysicsRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/physics/MeshRaycast.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "scene/manipulators/QmSelector.h"
#include "scene/objects/QmBaseObject.h"
#include "scene/objects/QmSceneRoot.h"

namespace mavu {

// The component is looked up again on each call until one is found, then kept in m_EventCamera;
// the main camera is never stored, so a change of main camera takes effect at once.
Ref<Camera> QmPhysicsRaycaster::eventCamera() {
    if (!m_EventCamera) m_EventCamera = get<Camera>();
    return m_EventCamera ? m_EventCamera : Camera::main();
}

int QmPhysicsRaycaster::depth() { return eventCamera() ? int(eventCamera()->depth()) : 0xFFFFFF; }

LayerMask QmPhysicsRaycaster::finalEventMask() {
    return eventCamera() ? uint32_t(eventCamera()->cullingMask()) & m_EventMask.bits : kNoEventMaskSet;
}

// Needs a camera, which raycast() checks first. The clip range is stretched by the ray's slant: a
// range of 100 with z at -0.5 gives 200. A z near zero would blow up the division, so the reach
// becomes unlimited.
void QmPhysicsRaycaster::ComputeRayAndDistance(const PointerEvent& event, Ray& ray, float& distance) {
    auto camera = eventCamera();
    ray = camera->screenPointToRay(event.position);
    const float reach = camera->farClipPlane() - camera->nearClipPlane();
    distance = std::abs(ray.direction.z) < Tiny ? Physics::unlimited : std::abs(reach / ray.direction.z);
}

void QmPhysicsRaycaster::raycast(const PointerEvent& event, std::vector<RaycastResult>& results) {
    if (!eventCamera() || !eventCamera()->pixelRect().contains(event.position)) return;
    Ray ray;
    float distance = 0;
    ComputeRayAndDistance(event, ray, distance);
    const auto m_Hits = Physics::raycastAll(ray, distance, finalEventMask());
    for (const RaycastHit& hit : m_Hits)
        results.push_back({.object = hit.collider->object(),
                           .distance = hit.distance,
                           .worldPosition = hit.point,
                           .worldNormal = hit.normal});
    // One collider hit is enough to skip the meshes, so a handle wins even when a model stands in
    // front of it.
    if (m_Hits.empty() && !event.hoverOnly) raycastModels(ray, results);
}

void QmPhysicsRaycaster::raycastModels(const Ray& ray, std::vector<RaycastResult>& results) {
    std::vector<Ref<Renderer>> candidates;
    for (auto& marker : QmSceneRoot::singleton()->selectors())
        if (auto model = marker->transform()->parent()->find("model"))
            for (auto& renderer : model->getAllInChildren<Renderer>())
                if (renderer->layer() == Layer::Default) candidates.push_back(renderer);

    const auto hit = raycastMeshes(ray, candidates);
    // The mesh that was hit leads up to its item and from there to the marker, whose object then
    // receives the click. An item without a marker adds no result.
    const Ref<QmBaseObject> item = hit ? hit->renderer->getInParent<QmBaseObject>() : nullptr;
    const Ref<QmSelector> marker = item ? item->selector() : nullptr;
    Log::info("Rayvane.Raycast=", marker ? marker.text() : "false");
    if (marker)
        results.push_back({.object = marker->object(), .worldPosition = hit->point, .worldNormal = hit->normal});
}

void QmPhysicsRaycaster::describe(Class<QmPhysicsRaycaster>& c) {
    c.base<Raycaster>();
    c.field("eventMask", &QmPhysicsRaycaster::eventMask, &QmPhysicsRaycaster::setEventMask);
}

}  // namespace mavu
