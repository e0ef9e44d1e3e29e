#pragma once

#include "scene/manipulators/Gizmo.h"

namespace mavu {

/// Turns the selection about one of its axes, about the line of sight ("xyz") or freely ("xyz2").
class QmRotationCtrl : public TSingleton<QmRotationCtrl, Gizmo> {
public:
    QmRotationCtrl() : TSingleton("rot", 1) {}

    Color xyz2Color;

    void onDrag(PointerEvent& event, Vector3 axis);
    void onDragXYZ(PointerEvent& event);
    void onDragXYZ2(PointerEvent& event);

    static void describe(Class<QmRotationCtrl>& c);

protected:
    void onCreate() override;
    void onLateFrame() override;

private:
    std::function<void()> snapshot(Ref<QmBaseObject> item) override;
    void clear(QmBaseObject& item) override;
    /// `by` is in world space.
    void turn(Quaternion by);
};

class __QmRotationCtrl : public GizmoHandleOf<QmRotationCtrl> {
public:
    void onDrag(PointerEvent& event) override;

private:
    void paint(Color with) override;
};

}  // namespace mavu
