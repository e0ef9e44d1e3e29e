#pragma once

#include "engine/widgets/RectTransform.h"

namespace mavu {

/// Cuts what is below its object to the rectangle. It needs no graphic and costs nothing: use it for lists.
class RectMask : public UiComponent {
public:
    Vector4 padding;  ///< How much more it cuts off: left, bottom, right, top.

    /// What it lets through, in the object's own space.
    Rect area() const {
        const Rect whole = rectTransform().rect();
        return Rect::between(whole.min() + Vector2(padding.x, padding.y), whole.max() - Vector2(padding.z, padding.w));
    }
    bool letsThrough(Vector2 screenPoint, const Ref<Camera>& camera) const {
        return rectTransform().containsScreenPoint(screenPoint, camera) &&
               area().contains(*rectTransform().screenToLocal(screenPoint, camera));
    }

    static void describe(Class<RectMask>& c) {
        c.base<UiComponent>();
        c.field("padding", &RectMask::padding);
    }

protected:
    void onEnable() override { rectTransform().parts().rectMask = this; }
    void onDisable() override { rectTransform().parts().rectMask = nullptr; }
};

/// Cuts what is below its object to the shape of the graphic on it, whatever that graphic's colour.
class Mask : public UiComponent {
public:
    bool showMaskGraphic = true;

    static void describe(Class<Mask>& c) {
        c.base<UiComponent>();
        c.field("showMaskGraphic", &Mask::showMaskGraphic);
    }

protected:
    void onEnable() override { rectTransform().parts().mask = this; }
    void onDisable() override { rectTransform().parts().mask = nullptr; }
};

}  // namespace mavu
