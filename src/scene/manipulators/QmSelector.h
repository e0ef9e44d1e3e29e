#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/events/Handlers.h"
#include "scene/manipulators/IUpdateByCamera.h"

namespace mavu {

/// The marker at an item's origin. A tap on it, or on the item's model while it shows, selects the item.
class QmSelector : public Component, public IPointerClickHandler, public IUpdateByCamera {
public:
    /// The local scale that undoes the item's.
    Vector3 getSize() const;
    /// Grows in from nothing.
    Routine showE();

    void onUpdateByCamera() override;
    void onPointerClick(PointerEvent& event) override;

protected:
    void onCreate() override;
    void onEnable() override { onUpdateByCamera(); }
};

}  // namespace mavu
