#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/layout/Layout.h"

namespace mavu {

/// A component whose presence and settings bear on the layout of its rectangle.
class LayoutComponent : public UiComponent {
protected:
    void onEnable() override { setDirty(); }
    void onDisable() override { setDirty(); }

    void setDirty() {
        if (auto rect = RectTransform::of(*this)) Layout::markDirty(*rect);
    }
    /// Stores a changed value and asks for a rebuild.
    template <class T>
    void setProperty(T& property, const T& value) {
        if (property == value) return;
        property = value;
        if (active()) setDirty();
    }
};

}  // namespace mavu
