/*
 * Finds what lies under a screen point and sorts it front to back. Each enabled ray caster appends
 * its raw hits to one shared list, and castAll then stamps them with the caster and a running
 * index, on which the ranking relies. Graphics are found by walking a canvas in drawing order,
 * colliders by sending a ray from a camera through the scene.
 */
#include "engine/widgets/events/Raycaster.h"

#include <limits>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Mask.h"

namespace mavu {

namespace {

Global<Roster<Raycaster>> raycasters;

/// Smaller is in front.
auto rank(const RaycastResult& result) {
    const Ref<Camera> camera = result.module->eventCamera();
    // A canvas without a camera counts as nearest of all, ahead of any that is seen through one.
    const float cameraDepth = camera ? camera->depth() : std::numeric_limits<float>::max();
    // The graphics of one canvas go by their drawing order alone.
    const bool ui = result.module->findsUi();
    // Compared from left to right, smallest first, so values where larger means in front are
    // negated. Of two graphics on one canvas with indices 3 and 5, the one with 5 was drawn later
    // and wins.
    return std::tuple(!ui, -cameraDepth, -result.sortingOrder, ui ? 0 : result.distance, -result.index);
}

/// Walks a canvas in drawing order.
struct GraphicSearch {
    Vector2 point;
    Ref<Camera> camera;
    std::vector<Ref<Graphic>> found;

    // Returning early skips the whole subtree. A node is added before its children, so the last
    // one found is the frontmost.
    void visit(Transform& node) {
        if (auto* rect = dynamic_cast<RectTransform*>(&node)) {
            const RectTransform::Parts& parts = rect->parts();
            if (parts.canvas && !parts.canvas->enabled()) return;
            if (parts.group && !parts.group->blocksRaycasts()) return;
            if (parts.rectMask && !parts.rectMask->letsThrough(point, camera)) return;
            // The graphic of a mask is tested even if it is no raycast target, because a miss
            // hides everything below it. It is reported only if it is a target.
            if (parts.graphic && (parts.mask || parts.graphic->raycastTarget())) {
                const bool hit = parts.graphic->hits(point, camera);
                if (parts.mask && !hit) return;
                if (hit && parts.graphic->raycastTarget()) found.push_back(parts.graphic);
            }
        }
        // Inactive nodes are never entered, so a child's own switch is enough to decide.
        for (int i = 0; i < node.childCount(); ++i)
            if (Transform& child = *node.childList()[size_t(i)]; child.activeSelf()) visit(child);
    }
};

}  // namespace

Ref<Camera> PointerEvent::pressEventCamera() const {
    return pressRaycast.module ? pressRaycast.module->eventCamera() : nullptr;
}

void Raycaster::onEnable() { raycasters->join(this); }
void Raycaster::onDisable() { raycasters->leave(this); }

std::vector<RaycastResult> Raycaster::castAll(const PointerEvent& event) {
    std::vector<RaycastResult> results;
    raycasters->forEach([&](Raycaster& caster) {
        const size_t first = results.size();
        caster.raycast(event, results);
        // Handles only what this caster added. The index runs on across casters and thus settles
        // ties between them.
        for (size_t i = first; i < results.size(); ++i) {
            results[i].module = &caster;
            results[i].index = int(i);
            results[i].screenPosition = event.position;
        }
    });
    // Must come before the sort, since rank reads through the module.
    std::erase_if(results, [](const RaycastResult& result) { return !result.object || !result.module; });
    std::ranges::sort(results, {}, rank);
    return results;
}

Ref<Camera> GraphicRaycaster::eventCamera() {
    const Ref<Canvas> canvas = Canvas::of(*this);
    return canvas ? canvas->eventCamera() : nullptr;
}

void GraphicRaycaster::raycast(const PointerEvent& event, std::vector<RaycastResult>& results) {
    const Ref<Canvas> canvas = Canvas::of(*this);
    if (!canvas || !canvas->enabled()) return;
    // The one above covers this part of the canvas already.
    for (auto& above : getAllInParent<GraphicRaycaster>())
        if (above->object() != object() && above->enabled()) return;
    const Ref<Camera> camera = canvas->eventCamera();
    // A canvas with a camera takes part only while that camera is active and its part of the
    // screen contains the point. An overlay canvas needs neither.
    const bool seen = camera && camera->activeAndEnabled() && camera->pixelRect().contains(event.position);
    if (!seen && !canvas->isOverlay()) return;

    GraphicSearch search{event.position, camera};
    search.visit(*transform());
    for (size_t i = 0; i < search.found.size(); ++i) {
        const RectTransform& rect = search.found[i]->rectTransform();
        // If the point cannot be projected onto the rectangle, the world origin stands in; the hit
        // itself is kept.
        const Vector3 point = rect.screenToWorld(event.position, camera).value_or(Vector3::zero);
        results.push_back({.object = rect.object(),
                           .distance = camera ? distance(camera->screenPointToRay(event.position).origin, point) : 0,
                           .depth = int(i),
                           .sortingOrder = canvas->sortingOrder,
                           .worldPosition = point,
                           .worldNormal = -rect.forward()});
    }
}

Ref<Camera> PhysicsRaycaster::eventCamera() {
    const Ref<Camera> own = get<Camera>();
    return own ? own : Camera::main();
}

void PhysicsRaycaster::raycast(const PointerEvent& event, std::vector<RaycastResult>& results) {
    const Ref<Camera> camera = eventCamera();
    if (!camera || !camera->pixelRect().contains(event.position)) return;
    const Ray ray = camera->screenPointToRay(event.position);
    // The clip planes are measured along the view direction, so a slanted ray must reach further.
    // With planes at 1 and 101 and a ray 60 degrees off, it is 100 / 0.5 = 200.
    const float reach =
        (camera->farClipPlane() - camera->nearClipPlane()) / dot(ray.direction, camera->transform()->forward());
    // A layer must be in both masks: 0110 and 0011 leave only 0010. Colliders that the camera does
    // not draw are therefore not hit.
    for (const RaycastHit& hit : Physics::raycastAll(ray, reach, int(uint32_t(camera->cullingMask()) & eventMask)))
        results.push_back({.object = hit.collider->object(),
                           .distance = hit.distance,
                           .worldPosition = hit.point,
                           .worldNormal = hit.normal});
}

}  // namespace mavu
