#pragma once

#include "scene/manipulators/QmBaseHelper.h"

namespace mavu {

/// Keeps its target under the pointer, in the plane that faces the camera.
class QmPositionHelper : public QmBaseHelper, public IDragHandler {
public:
    Ref<Sprite> positionIcon, positionIcon_on;
    /// On a hand's target. While the angle lock is on, a drag turns the hand along with the forearm once the wrist has
    /// bent as far as is comfortable; else a raised hand would still point at the ground, folded into the arm.
    bool easeWrist = false;

    void init() override;
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void addUndo() override;
    void addRedo() override;
    void selectState() override { showIcon("icon", positionIcon_on); }
    void unselectState() override { showIcon("icon", positionIcon); }
    void reset() override;

    static void describe(Class<QmPositionHelper>& c);

protected:
    void onStart() override;
    void onLateFrame() override;

private:
    /// Puts the target back to where it is now.
    std::function<void()> snapshot() const;
    /// Null unless it eases a wrist.
    Ref<Transform> forearm() const;

    Vector3 originalLocalPosition;
    Quaternion originalLocalRotation;
    Quaternion grabbed,
        grabbedOnForearm;  ///< The target's rotation when the drag began: in the world, and on the forearm.
};

}  // namespace mavu
