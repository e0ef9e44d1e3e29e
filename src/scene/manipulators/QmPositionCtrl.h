#pragma once

#include "scene/manipulators/Gizmo.h"

namespace mavu {

/// Moves the selection along one of its axes, or freely in the plane that faces the camera.
class QmPositionCtrl : public TSingleton<QmPositionCtrl, Gizmo> {
public:
    QmPositionCtrl() : TSingleton("pos", 0.01f) {}

    void onDrag(PointerEvent& event, Vector3 axis);
    void onDragXYZ(PointerEvent& event);

protected:
    void onCreate() override;

private:
    std::function<void()> snapshot(Ref<QmBaseObject> item) override;
    void clear(QmBaseObject& item) override;
    void moveTo(Vector3 position);
};

class __QmPositionCtrl : public GizmoHandleOf<QmPositionCtrl> {
public:
    void onDrag(PointerEvent& event) override;
};

}  // namespace mavu
