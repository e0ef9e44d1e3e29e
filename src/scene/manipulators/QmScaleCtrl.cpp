/*
 * Scales the selected object by adding the drag amount to the components that a handle stands for.
 * onCreate() sets up the four named handles, and a missing one is reported and skipped.
 */
#include "scene/manipulators/QmScaleCtrl.h"

#include "engine/core/Strings.h"
#include "scene/objects/QmBaseObject.h"

namespace mavu {

void QmScaleCtrl::onCreate() {
    registerSingleton();
    for (const std::string axes : {"x", "y", "z", "xyz"}) {
        const Ref<Transform> child = find(axes);
        if (FAILED_IF(child == null, axes)) continue;
        const auto handle = child->add<__QmScaleCtrl>();
        handle->parent = this;
        // The child's name doubles as its set of axes: "xyz" contains each letter and so sets all
        // three flags.
        handle->x = contains(axes, "x");
        handle->y = contains(axes, "y");
        handle->z = contains(axes, "z");
        handle->color = colorOf(axes);
        handle->resetColor();
    }
}

Ref<QmBaseObject> QmScaleCtrl::dragged() const {
    return selectObject() && selectObject()->scaleEnable() ? selectObject() : nullptr;
}

void QmScaleCtrl::onDrag(PointerEvent& event, const __QmScaleCtrl& handle) {
    const float amount = axisAmount(event);
    // Flags count as 0 or 1: an amount of 0.2 on "x" adds (0.2, 0, 0), on "xyz" 0.2 to each
    // component.
    if (const Ref<QmBaseObject> item = dragged())
        item->setScale(item->scale() + Vector3(handle.x, handle.y, handle.z) * amount);
}

std::function<void()> QmScaleCtrl::snapshot(Ref<QmBaseObject> item) {
    return [item, size = item->scale()] {
        if (item) item->setScale(size);
    };
}

void QmScaleCtrl::clear(QmBaseObject& item) { item.setScale(Vector3::one); }

}  // namespace mavu
