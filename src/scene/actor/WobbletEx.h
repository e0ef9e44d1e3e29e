#pragma once

#include "engine/widgets/events/Handlers.h"
#include "tween/Equations.h"

namespace mavu {

class Wobblet;

/// Lets a spring chain be tapped and pulled, and tilts its gravity with the device.
class WobbletEx : public Component,
                  public IPointerClickHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    Ref<Wobblet> wobblet;            ///< That of its own object when unset.
    Vector3 forceOffset;             ///< Added to every force that it sets.
    float normalizeByClick = 0.01f;  ///< A tap's force.
    float timeByClick = 0.5f;        ///< Seconds in which that fades.
    Equations::Enum equationByClick{};
    float scaleByDrag = 0.5f;    ///< Force for each metre dragged.
    float planeForward = 0.25f;  ///< Metres from the touched point towards the camera at which it is dragged.
    Vector3 accelerationScale{-0.002f, 0.002f, 0.002f};
    Vector3 _accelerationAdd{0, -0.1f, 0};  ///< In g.

    void setForce(Vector3 force);

    void onPointerClick(PointerEvent& event) override;
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent&) override { setForce({}); }

    static void describe(Class<WobbletEx>& c);

protected:
    void onCreate() override;
    void onStart() override { setForce({}); }
    void onFrame() override;

private:
    Routine playBreastE(Vector3 f);
    /// From the chain's root to where the pointer meets the drag plane.
    std::optional<Vector3> pointerFromRoot(const PointerEvent& event) const;

    Plane dragPlane;
    Vector3 offset;
};

}  // namespace mavu
