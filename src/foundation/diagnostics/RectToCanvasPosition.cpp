/*
 * Projects the corners of a UI rectangle onto the screen and tells whether the watched transform
 * has a version newer than the one noted in the last frame step.
 */
#include "foundation/diagnostics/RectToCanvasPosition.h"

#include "engine/render/Camera.h"
#include "engine/widgets/RectTransform.h"

namespace mavu {

void RectToCanvasPosition::onCreate() {
    rt = get<RectTransform>();
    FAILED_IF(rt == null);
}

void RectToCanvasPosition::onFrame() {
    if (rt) _seenVersion = rt->version();
}

// An empty `_seenVersion` is unequal to every number, hence true before the first step.
bool RectToCanvasPosition::hasChanged() const { return rt && _seenVersion != rt->version(); }

std::array<Vector3, 4> RectToCanvasPosition::GetScreenRect(const Ref<RectTransform>& rectTransform) const {
    std::array<Vector3, 4> corners = rectTransform->worldCorners();
    // Going through `xy()` drops the depth.
    for (Vector3& corner : corners) corner = Vector3((UICamera ? UICamera->worldToScreenPoint(corner) : corner).xy());
    return corners;
}

void RectToCanvasPosition::describe(Class<RectToCanvasPosition>& c) {
    c.field("UICamera", &RectToCanvasPosition::UICamera);
}

}  // namespace mavu
