/*
 * Keeps a hand's ring facing along the view and at a steady size, and lets it grow in whenever its
 * node is enabled.
 */
#include "scene/actor/QmHandIcon.h"

#include "scene/Services.h"
#include "scene/actor/QmActor.h"
#include "scene/manipulators/Dragging.h"
#include "scene/objects/QmSceneRoot.h"
#include "tween/TimeEquation.h"

namespace mavu {

void QmHandIcon::setVisible(bool value) {
    _visible = value;
    const Ref<QmActor> actor = getInParent<QmActor>();
    // `_visible` keeps the request even when the other conditions leave the node inactive.
    setActive(value && workspace().handPanelVisible() && actor && !actor->ol_lock() && actor->ol_visible());
}

Vector3 QmHandIcon::size() const {
    const Ref<Transform> parent = transform()->parent();
    // Dividing by the parent's scale cancels it: a parent at (1, 1, 1) has length 1.73 and gives
    // 0.58, one at (2, 2, 2) gives 0.29. Tiny keeps a zero scale from dividing by zero.
    return Vector3::one / std::max((parent ? parent->worldScale() : Vector3::one).length(), Tiny);
}

Routine QmHandIcon::showE() {
    const Vector3 full = size();
    for (float t : TimeEquation().outCubic().play(0.5f)) {
        transform()->setLocalScale(full * t);
        QmSceneRoot::singleton()->updateAllHelpers();
        co_await nextFrame();
    }
}

void QmHandIcon::onUpdateByCamera() {
    if (const Ref<Transform> view = viewTransform()) transform()->setForward(view->forward());
    transform()->setLocalScale(size());
}

void QmHandIcon::describe(Class<QmHandIcon>& c) { c.property("visible", &QmHandIcon::visible); }

}  // namespace mavu
