#pragma once

#include "foundation/TSingleton.h"
#include "scene/manipulators/Gizmo.h"

namespace mavu {

/// Turns the selection about one of its axes, about the line of sight ("xyz") or freely ("xyz2").
class QmRotationCtrl : public TSingleton<QmRotationCtrl>, public Gizmo {
public:
    QmRotationCtrl() : Gizmo(*this, "rot", 1) {}

    Color xyz2Color;

    void onDrag(PointerEvent& event, Vector3 axis);
    void onDragXYZ(PointerEvent& event);
    void onDragXYZ2(PointerEvent& event);

    static void describe(Class<QmRotationCtrl>& c);

protected:
    void onCreate() override;
    void onEnable() override { startRoutine(showE()); }
    void onDisable() override { stopAllRoutines(); }
    void onLateFrame() override;

private:
    std::function<void()> snapshot(Ref<QmBaseObject> item) override;
    void clear(QmBaseObject& item) override;
    /// `by` is in world space.
    void turn(Quaternion by);
};

class __QmRotationCtrl : public GizmoHandle {
public:
    Ref<QmRotationCtrl> parent;

    void onDrag(PointerEvent& event) override;

private:
    Gizmo& gizmo() const override { return *parent; }
    void paint(Color with) override;
};

}  // namespace mavu
