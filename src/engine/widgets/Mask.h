#pragma once

#include "engine/widgets/RectTransform.h"

namespace mavu {

/// Cuts what is below its object to the rectangle. It needs no graphic and costs nothing: use it for lists.
class RectMask : public UiComponent {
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
