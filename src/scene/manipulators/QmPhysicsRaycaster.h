#pragma once

#include "engine/widgets/events/Raycaster.h"

namespace mavu {

/// Finds handles, gizmos and markers under the pointer, and failing those the model of any item that can be selected.
class QmPhysicsRaycaster : public Raycaster {
public:
    static constexpr uint32_t kNoEventMaskSet = ~0u;

    LayerMask eventMask() const { return m_EventMask; }
    void setEventMask(LayerMask value) { m_EventMask = value; }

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
    LayerMask m_EventMask = kNoEventMaskSet;
};

}  // namespace mavu
