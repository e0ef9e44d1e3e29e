#pragma once

#include "foundation/TSingleton.h"
#include "scene/manipulators/Gizmo.h"

namespace mavu {

/// Moves the selection along one of its axes, or freely in the plane that faces the camera.
class QmPositionCtrl : public TSingleton<QmPositionCtrl>, public Gizmo {
public:
    QmPositionCtrl() : Gizmo(*this, "pos", 0.01f) {}

    void onDrag(PointerEvent& event, Vector3 axis);
    void onDragXYZ(PointerEvent& event);

    static void describe(Class<QmPositionCtrl>& c);

protected:
    void onCreate() override;
    void onEnable() override { startRoutine(showE()); }
    void onDisable() override { stopAllRoutines(); }

private:
    std::function<void()> snapshot(Ref<QmBaseObject> item) override;
    void clear(QmBaseObject& item) override;
    void moveTo(Vector3 position);
};

class __QmPositionCtrl : public GizmoHandle {
public:
    Ref<QmPositionCtrl> parent;

    void onDrag(PointerEvent& event) override;

private:
    Gizmo& gizmo() const override { return *parent; }
};

}  // namespace mavu
