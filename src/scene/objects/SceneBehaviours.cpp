/*
 * Adjusts objects step by step: markers turn with the main camera, followers copy a target's
 * position, and trails emit according to speed. References are looked up once at creation or
 * start, and the per-frame code does nothing while they are missing.
 */
#include "scene/objects/SceneBehaviours.h"

#include "engine/animation/FullBodyBipedIK.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace mavu {

void Face2Camera::onCreate() {
    if (!_renderer) _renderer = getInChildren<Renderer>();
    failedIf(!_renderer, "renderer == null");
}

void Face2Camera::onFrame() {
    const auto camera = Camera::main();
    if (!_renderer || !_renderer->enabled() || !camera) return;
    // The transform is written only when the direction has changed.
    if (const Vector3 view = camera->transform()->forward(); transform()->forward() != view)
        transform()->setForward(view);
}

void Face2Camera::describe(Class<Face2Camera>& c) { c.field("_renderer", &Face2Camera::_renderer); }

void Follow2Target::onCreate() {
    // A target that is already set wins over the search for a head.
    if (target || !transform()->parent()) return;
    if (const auto solver = transform()->parent()->getInChildren<FullBodyBipedIK>()) target = solver->references.head;
}

void Follow2Target::onFrame() {
    if (target) transform()->setPosition(target->position() + offset);
}

void Follow2Target::describe(Class<Follow2Target>& c) {
    c.field("target", &Follow2Target::target);
    c.field("offset", &Follow2Target::offset);
}

void QmTrail::onStart() {
    smoothTrail = get<TrailRenderer>();
    FAILED_IF(smoothTrail == null);
    lastPostion = transform()->position();
}

void QmTrail::onFixedStep() {
    const Vector3 position = transform()->position();
    // Compares squares, which spares a root: with emitSqrDis at 1, a step of 0.9 gives 0.81 and
    // stays off, while 1.2 gives 1.44 and emits.
    if (smoothTrail) smoothTrail->emitting = (position - lastPostion).sqrLength() > emitSqrDis;
    lastPostion = position;
}

void QmTrail::describe(Class<QmTrail>& c) { c.field("emitSqrDis", &QmTrail::emitSqrDis); }

}  // namespace mavu
