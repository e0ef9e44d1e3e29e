#pragma once

#include "engine/widgets/events/Raycaster.h"

namespace mavu {

/// Finds handles, gizmos and markers under the pointer, and failing those the model of any item that can be selected.
class QmPhysicsRaycaster : public Raycaster {
public:
    static constexpr uint32_t kNoEventMaskSet = ~0u;

    LayerMask eventMask = kNoEventMaskSet;

    /// The main camera when its object has none.
    Ref<Camera> eventCamera() override;
    int depth();
    LayerMask finalEventMask();
    void ComputeRayAndDistance(const PointerEvent& event, Ray& ray, float& distance);
    void raycast(const PointerEvent& event, std::vector<RaycastResult>& results) override;

    static void describe(Class<QmPhysicsRaycaster>& c);

private:
    static void raycastModels(const Ray& ray, std::vector<RaycastResult>& results);

    Ref<Camera> m_EventCamera;
};

}  // namespace mavu
