#pragma once

#include "engine/core/Layers.h"
#include "engine/widgets/events/PointerEvent.h"

namespace mavu {

/// While enabled, tells the event system what lies under a pointer.
class Raycaster : public Component {
public:
    /// Appends what it finds, in any order.
    virtual void raycast(const PointerEvent& event, std::vector<RaycastResult>& results) = 0;
    virtual Ref<Camera> eventCamera() = 0;
    /// Hits on the user interface come before all others.
    virtual bool findsUi() const { return false; }

    /// The results of all enabled ray casters: UI front to back, then the scene nearest first.
    static std::vector<RaycastResult> castAll(const PointerEvent& event);

protected:
    void onEnable() override;
    void onDisable() override;
};

/// Finds the graphics of the canvas on its object, the invisible ones too.
class GraphicRaycaster : public Raycaster {
public:
    void raycast(const PointerEvent& event, std::vector<RaycastResult>& results) override;
    Ref<Camera> eventCamera() override;
    bool findsUi() const override { return true; }
};

/// Finds the colliders that the camera on its object sees.
class PhysicsRaycaster : public Raycaster {
public:
    LayerMask eventMask;

    void raycast(const PointerEvent& event, std::vector<RaycastResult>& results) override;
    /// The main camera when its object has none.
    Ref<Camera> eventCamera() override;

    static void describe(Class<PhysicsRaycaster>& c) {
        c.base<Raycaster>();
        c.field("eventMask", &PhysicsRaycaster::eventMask);
    }
};

}  // namespace mavu
